// Draws the strata pattern pictures into resources/patterns (filled in with the pattern work).
int main() { return 0; }
