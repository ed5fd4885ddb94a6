// Insert Row and Delete Row.
#include "entry/form1.h"

namespace entry {

void Form1::InsertBttn_Click() { InsertRecord(); }
void Form1::DeleteBttn_Click() { DeleteRecord(); }
void Form1::InsertRecord() {}
void Form1::DeleteRecord() {}

}  // namespace entry
