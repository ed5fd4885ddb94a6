// Random input for the built program on an X display: clicks, keys, pastes and menu commands
// chosen by a seeded generator, each followed by a ping (_NET_WM_PING) that the program's event
// loop must answer, then File > Exit (with Yes to its question about unsaved edits). The same seed
// gives the same choices, so a failure can be run again.
//
// Usage: random_input --seed N --seconds S [--events N] [--hang S] --out DIR -- program [args]
// The program's output goes to DIR/program.log, every event to DIR/events.log.
// Exit status: 0 the program lived through it and ended by File > Exit with status 0; 1 it ended
// by itself or with another status; 2 it stopped answering; 3 the harness could not run.
//
// File dialogs get no clicks and only typed names without a folder, so every file the program
// writes stays in its working folder; menu popups get no clicks, so Exit is never chosen by chance.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kMainTitle = "Corvane - Geologic Log Reporting";
const int kMenuBar = 18;  // pixels of the menu bar at the top of the main window

Display* display = nullptr;
Window root = 0;
Window clipboardWindow = 0;
pid_t program = 0;
int programStatus = 0;
bool programEnded = false;
FILE* events = nullptr;
std::mt19937 rng;
std::string clipboardText;

Atom atomProtocols, atomPing, atomPid, atomName, atomUtf8, atomState, atomModal, atomType, atomMenu,
    atomDropDown, atomClipboard, atomTargets, atomTextPlain;

struct Shown {
  Window id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::string title;
  bool popup = false;  // override-redirect: a combo list, a menu or a tool tip
  bool menu = false;
  bool modal = false;
};

int IgnoreXError(Display*, XErrorEvent*) { return 0; }  // windows come and go between calls

int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

template <typename T>
const T& Pick(const std::vector<T>& items) {
  return items[static_cast<size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
}

void Log(const std::string& line) {
  std::fprintf(events, "%s\n", line.c_str());
  std::fflush(events);
}

std::vector<unsigned long> Property(Window w, Atom name, Atom type) {
  Atom actual = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, w, name, 0, 64, False, type, &actual, &format, &count, &after,
                         &data) == Success &&
      data && format == 32) {
    auto* longs = reinterpret_cast<unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

std::string Title(Window w) {
  Atom actual = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, w, atomName, 0, 1024, False, atomUtf8, &actual, &format, &count,
                         &after, &data) == Success &&
      data && format == 8)
    title.assign(reinterpret_cast<char*>(data), count);
  if (data) XFree(data);
  return title;
}

bool Has(const std::vector<unsigned long>& values, Atom atom) {
  for (unsigned long v : values)
    if (v == atom) return true;
  return false;
}

// The program's shown windows, bottom to top (no window manager: they are children of the root).
std::vector<Shown> ProgramWindows() {
  std::vector<Shown> shown;
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return shown;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable) continue;
    std::vector<unsigned long> pid = Property(children[i], atomPid, XA_CARDINAL);
    if (pid.empty() || static_cast<pid_t>(pid[0]) != program) continue;
    Shown s;
    s.id = children[i];
    s.x = attributes.x;
    s.y = attributes.y;
    s.width = attributes.width;
    s.height = attributes.height;
    s.title = Title(children[i]);
    s.popup = attributes.override_redirect;
    std::vector<unsigned long> type = Property(children[i], atomType, XA_ATOM);
    s.menu = Has(type, atomMenu) || Has(type, atomDropDown);
    s.modal = Has(Property(children[i], atomState, XA_ATOM), atomModal);
    shown.push_back(s);
  }
  if (children) XFree(children);
  // Qt does not always mark a menu by its window type when it maps it; a menu of the menu bar
  // hangs from the bar's lower edge, which no list of a field of the window reaches.
  const Shown* main = nullptr;
  for (const Shown& s : shown)
    if (s.title == kMainTitle && !s.popup) main = &s;
  if (main)
    for (Shown& s : shown)
      if (s.popup && std::abs(s.y - (main->y + kMenuBar)) <= 4 && s.x >= main->x - 4 &&
          s.x < main->x + 150)
        s.menu = true;
  return shown;
}

std::optional<Shown> MainWindow(const std::vector<Shown>& shown) {
  for (const Shown& s : shown)
    if (s.title == kMainTitle && !s.popup) return s;
  return std::nullopt;
}

bool IsFileDialog(const Shown& s) {
  // The dialogs' own questions (a file that exists, one that doesn't) carry the same titles.
  return s.title == "Open Corvane File" || s.title == "SaveAs Corvane File" ||
         s.title == "Save Corvane Report";
}

void ServeSelection(const XSelectionRequestEvent& request) {
  XSelectionEvent reply{};
  reply.type = SelectionNotify;
  reply.display = display;
  reply.requestor = request.requestor;
  reply.selection = request.selection;
  reply.target = request.target;
  reply.time = request.time;
  reply.property = None;
  Atom property = request.property != None ? request.property : request.target;
  if (request.target == atomTargets) {
    Atom targets[] = {atomTargets, atomUtf8, atomTextPlain};
    XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(targets), 3);
    reply.property = property;
  } else if (request.target == atomUtf8 || request.target == atomTextPlain) {
    XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(clipboardText.data()),
                    static_cast<int>(clipboardText.size()));
    reply.property = property;
  }
  XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
  XFlush(display);
}

bool ProgramGone() {
  if (programEnded) return true;
  int status = 0;
  if (waitpid(program, &status, WNOHANG) == program) {
    programEnded = true;
    programStatus = status;
  }
  return programEnded;
}

// Handles the harness's own X events until the ping numbered `serial` comes back or the time
// is up. Without a serial it only serves the clipboard for that long.
bool AwaitPing(long serial, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == SelectionRequest) {
        ServeSelection(e.xselectionrequest);
      } else if (e.type == ClientMessage && e.xclient.window == root &&
                 static_cast<Atom>(e.xclient.data.l[0]) == atomPing &&
                 e.xclient.data.l[1] == serial && serial) {
        return true;
      }
    }
    if (ProgramGone()) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return !serial;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::min<long>(left.count(), 50)));
  }
}

// Asks the main window's event loop for an answer, as a window manager does to tell a program
// that hangs.
bool Ping(Window main, double seconds) {
  static long serial = 0;
  ++serial;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = main;
  e.xclient.message_type = atomProtocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(atomPing);
  e.xclient.data.l[1] = serial;
  e.xclient.data.l[2] = static_cast<long>(main);
  XSendEvent(display, main, False, NoEventMask, &e);
  XFlush(display);
  return AwaitPing(serial, seconds);
}

// Qt answers a ping as it reads it, before it delivers the input read with it: a second ping
// is answered only once that input has been handled (or a prompt it opened is shown).
bool Sync(Window main, double seconds) { return Ping(main, seconds) && Ping(main, seconds); }

// Characters that no key of the display's keymap gives get spare key codes of their own.
std::vector<std::pair<KeySym, KeyCode>> extraKeys;

void MapExtraKeys(const std::vector<KeySym>& syms) {
  int low = 0, high = 0;
  XDisplayKeycodes(display, &low, &high);
  int perCode = 0;
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perCode);
  size_t next = 0;
  for (int code = high; code >= low && next < syms.size(); --code) {
    bool empty = true;
    for (int i = 0; i < perCode; ++i)
      if (map[(code - low) * perCode + i] != NoSymbol) empty = false;
    if (!empty) continue;
    KeySym both[2] = {syms[next], syms[next]};
    XChangeKeyboardMapping(display, code, 2, both, 1);
    extraKeys.emplace_back(syms[next], static_cast<KeyCode>(code));
    ++next;
  }
  XFree(map);
  XSync(display, False);
}

void Key(KeyCode code, bool press) { XTestFakeKeyEvent(display, code, press, CurrentTime); }

void PressKeysym(KeySym sym, bool shift = false, bool control = false, bool alt = false) {
  KeyCode code = XKeysymToKeycode(display, sym);
  for (auto& [extra, extraCode] : extraKeys)
    if (extra == sym) code = extraCode;
  if (!code) return;
  if (XkbKeycodeToKeysym(display, code, 0, 0) != sym &&
      XkbKeycodeToKeysym(display, code, 0, 1) == sym)
    shift = true;
  KeyCode shiftCode = XKeysymToKeycode(display, XK_Shift_L);
  KeyCode controlCode = XKeysymToKeycode(display, XK_Control_L);
  KeyCode altCode = XKeysymToKeycode(display, XK_Alt_L);
  if (shift) Key(shiftCode, true);
  if (control) Key(controlCode, true);
  if (alt) Key(altCode, true);
  Key(code, true);
  Key(code, false);
  if (alt) Key(altCode, false);
  if (control) Key(controlCode, false);
  if (shift) Key(shiftCode, false);
  XFlush(display);
}

void TypeText(const std::string& ascii) {
  for (char c : ascii) PressKeysym(static_cast<KeySym>(static_cast<unsigned char>(c)));
}

// With no window manager nobody gives a new window the keyboard: the harness does.
void Focus(const Shown& w) {
  if (w.popup) return;  // a popup has the keyboard grabbed already
  Window focused = 0;
  int revert = 0;
  XGetInputFocus(display, &focused, &revert);
  if (focused != w.id) XSetInputFocus(display, w.id, RevertToParent, CurrentTime);
}

void Click(int x, int y, int count) {
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  for (int i = 0; i < count; ++i) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
  }
  XFlush(display);
}

// A window manager keeps a modal window above the others, where the input it lets through goes.
void KeepModalOnTop(std::vector<Shown>& shown) {
  if (shown.empty() || shown.back().popup || shown.back().modal) return;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (it->modal) {
      XRaiseWindow(display, it->id);
      XSync(display, False);
      shown = ProgramWindows();
      return;
    }
}

// The topmost shown window of the program at a point of the screen.
const Shown* WindowAt(const std::vector<Shown>& shown, int x, int y) {
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (x >= it->x && x < it->x + it->width && y >= it->y && y < it->y + it->height) return &*it;
  return nullptr;
}

struct NamedKey {
  const char* name;
  KeySym sym;
  bool shift;
  bool control = false;
};

const std::vector<NamedKey>& Keys() {
  static const std::vector<NamedKey> keys = [] {
    std::vector<NamedKey> k;
    static const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 10; ++i) k.push_back({digits[i], static_cast<KeySym>(XK_0 + i), false});
    // No "x": a menu that opened unseen would take it for Exit.
    static std::string letters[26];
    for (int i = 0; i < 26; ++i) {
      if (i == 'x' - 'a') continue;
      letters[i] = std::string(1, static_cast<char>('a' + i));
      k.push_back({letters[i].c_str(), static_cast<KeySym>(XK_a + i), false});
    }
    k.insert(k.end(), {{"A", XK_A, false},
                       {"Y", XK_Y, false},
                       {"N", XK_N, false},
                       {".", XK_period, false},
                       {".", XK_period, false},
                       {"-", XK_minus, false},
                       {"-", XK_minus, false},
                       {"\"", XK_quotedbl, false},
                       {"\"", XK_quotedbl, false},
                       {"space", XK_space, false},
                       {"Tab", XK_Tab, false},
                       {"Tab", XK_Tab, false},
                       {"Tab", XK_Tab, false},
                       {"Tab", XK_Tab, false},
                       {"Shift+Tab", XK_Tab, true},
                       {"Shift+Tab", XK_Tab, true},
                       {"Return", XK_Return, false},
                       {"Return", XK_Return, false},
                       {"Return", XK_Return, false},
                       {"Escape", XK_Escape, false},
                       {"Escape", XK_Escape, false},
                       {"BackSpace", XK_BackSpace, false},
                       {"BackSpace", XK_BackSpace, false},
                       {"Page_Up", XK_Prior, false},
                       {"Page_Down", XK_Next, false},
                       {"Up", XK_Up, false},
                       {"Down", XK_Down, false},
                       // The editing keys of a text field, which change a text without typing.
                       {"Delete", XK_Delete, false},
                       {"Left", XK_Left, false},
                       {"Right", XK_Right, false},
                       {"Home", XK_Home, false},
                       {"Shift+End", XK_End, true},
                       {"Ctrl+A", XK_a, false, true},
                       {"Ctrl+X", XK_x, false, true},
                       {"Ctrl+C", XK_c, false, true},
                       {"Ctrl+Z", XK_z, false, true},
                       {"Ctrl+Shift+Z", XK_z, true, true},
                       // Outside Windows-1252, then two inside it but outside ASCII.
                       {"U+0109", 0x1000109, false},
                       {"U+0394", 0x1000394, false},
                       {"U+4E2D", 0x1004e2d, false},
                       {"U+1F600", 0x101f600, false},
                       {"U+00E9", 0x10000e9, false},
                       {"U+20AC", 0x10020ac, false}});
    return k;
  }();
  return keys;
}

const std::vector<std::string>& PasteTexts() {
  static const std::vector<std::string> texts = {
      "\"",
      "a \"quoted\" word",
      "two\nlines",
      "two\r\nlines\r\n",
      "-5",
      "-12.5",
      "1e308",
      "99999999999999999999999999",
      "12.5",
      "3",
      "\xC4\x89",              // U+0109
      "depth \xE4\xB8\xAD 5",  // U+4E2D inside digits
      "\xF0\x9F\x98\x80",      // U+1F600, outside the Basic Multilingual Plane
      "caf\xC3\xA9 \xE2\x82\xAC",
      "",
      "\t",
      std::string(3000, '7'),
  };
  return texts;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (c == '"')
      out += "\\\"";
    else
      out += c;
  }
  if (out.size() > 40) out = out.substr(0, 37) + "...";
  return out + "\"";
}

std::string At(const Shown& w, int x, int y) {
  return "\"" + w.title + "\" (" + std::to_string(x - w.x) + ", " + std::to_string(y - w.y) + ")";
}

// One step of the random user, written to the events log.
void Step(long n, const std::vector<Shown>& shown, const Shown& main) {
  const Shown& top = shown.back();
  std::string prefix = std::to_string(n) + " ";
  bool menuShown = false;
  for (const Shown& s : shown) menuShown |= s.menu;
  if (menuShown) {  // a menu left open: closed unused
    PressKeysym(XK_Escape);
    Log(prefix + "key Escape (closes a menu)");
    return;
  }
  if (IsFileDialog(top)) {
    Focus(top);
    if (Uniform(0, 99) < 35) {
      PressKeysym(XK_Escape);
      Log(prefix + "file dialog \"" + top.title + "\": Escape");
    } else {
      static const std::vector<std::string> names = {"log1", "log2", "b", "report", "log1.cvn"};
      const std::string& name = Pick(names);
      TypeText(name);
      PressKeysym(XK_Return);
      Log(prefix + "file dialog \"" + top.title + "\": " + name + " Return");
    }
    return;
  }
  int what = Uniform(0, 99);
  bool information = top.title != kMainTitle && !top.popup &&
                     (top.title.rfind("Corvane - ", 0) == 0 || top.title == "About Corvane");
  if (what < 15 && information) {
    // Its focused button closes an information window; clicks seldom find the button, and the
    // main window beneath gets nothing meanwhile.
    Focus(top);
    PressKeysym(XK_Return);
    Log(prefix + "key Return into \"" + top.title + "\"");
  } else if (what < 30 && top.title == "Log Report Scale") {
    // A scale typed and taken (the page count question that follows takes Return for Yes), since
    // random keys seldom make a number before the box closes.
    static const std::vector<std::string> scales = {"5",   "10", "20", "2",   "2.5", "50",
                                                    "100", "0",  "-5", "abc", ""};
    const std::string& scale = Pick(scales);
    Focus(top);
    TypeText(scale);
    PressKeysym(XK_Return);
    Log(prefix + "scale \"" + scale + "\" Return into \"" + top.title + "\"");
  } else if (what < 10 && top.id == main.id) {
    // A depth typed into the To cell of a row of the lithology table (where the Sub-Surface Data
    // tab shows it), since random keys seldom make one and a log without depths never prints.
    int row = std::min(Uniform(1, 10), Uniform(1, 10));
    int x = main.x + (60 + 1260) / 15;
    int y = main.y + kMenuBar + (360 + 720 + 540 * (row - 1) + 150) / 15;
    // Depths of a few pages: a report of thousands of pages, once confirmed, takes minutes.
    static const std::vector<std::string> depths = {"5",   "10", "2.5", "12.5", "0",    "-3",
                                                    "100", "7.", "30",  "4",    "1.e1", "-0"};
    std::string depth = Pick(depths);
    Focus(top);
    Click(x, y, 1);
    PressKeysym(XK_End);
    PressKeysym(XK_Home, true);  // the depth typed replaces what the cell held
    TypeText(depth);
    bool tab = Uniform(0, 2) != 0;
    PressKeysym(tab ? XK_Tab : XK_Return);
    Log(prefix + "depth " + depth + (tab ? " Tab" : " Return") + " at " + At(main, x, y));
  } else if (what < 40) {
    // A click: mostly into the window on top, sometimes into any window, which a window manager
    // would raise, or beside an open list, which closes it.
    const Shown* target = &top;
    bool modalShown = false;
    for (const Shown& s : shown) modalShown |= s.modal;
    if (Uniform(0, 99) < 25) {
      const Shown& other = Pick(shown);
      if (!other.menu) target = &other;
      if (!target->popup && !top.popup && !modalShown && target->id != top.id) {
        XRaiseWindow(display, target->id);
        Focus(*target);
        XSync(display, False);
      }
    }
    int x = target->x + Uniform(0, target->width - 1);
    int y = target->y + Uniform(0, target->height - 1);
    if (target->id == main.id && Uniform(0, 99) < 12) {
      x = main.x + (Uniform(0, 1) ? 50 : 170);  // a tab
      y = main.y + kMenuBar + 12;
    }
    std::vector<Shown> now = ProgramWindows();
    const Shown* hit = WindowAt(now, x, y);
    if (!hit || hit->menu || IsFileDialog(*hit) ||
        (hit->title == kMainTitle && !hit->popup && y - hit->y < kMenuBar)) {
      Log(prefix + "no click (menu or file dialog there)");
      return;
    }
    int count = Uniform(0, 99) < 6 ? 2 : 1;
    Click(x, y, count);
    Log(prefix + (count == 2 ? "double-click " : "click ") + At(*hit, x, y));
  } else if (what < 82) {
    Focus(top);
    const NamedKey& key = Pick(Keys());
    PressKeysym(key.sym, key.shift, key.control);
    Log(prefix + "key " + key.name + " into \"" + top.title + "\"");
  } else if (what < 90) {
    Focus(top);
    clipboardText = Pick(PasteTexts());
    XSetSelectionOwner(display, atomClipboard, clipboardWindow, CurrentTime);
    bool shiftInsert = Uniform(0, 3) == 0;
    if (shiftInsert)
      PressKeysym(XK_Insert, true);
    else
      PressKeysym(XK_v, false, true);
    Log(prefix + "paste " + Quoted(clipboardText) +
        (shiftInsert ? " (Shift+Insert)" : " (Ctrl+V)") + " into \"" + top.title + "\"");
  } else if (what < 96) {
    Focus(top);
    struct Command {
      KeySym menu, item;
      const char* name;
    };
    static const std::vector<Command> commands = {
        {XK_f, XK_o, "File > Open"},         {XK_f, XK_s, "File > Save"},
        {XK_f, XK_a, "File > Save As"},      {XK_f, XK_p, "File > Print"},
        {XK_f, XK_p, "File > Print"},        {XK_h, XK_b, "Help > Background"},
        {XK_f, XK_s, "File > Save"},         {XK_f, XK_o, "File > Open"},
        {XK_h, XK_i, "Help > Instructions"}, {XK_h, XK_s, "Help > Strata Pattern Legend"},
        {XK_h, XK_l, "Help > License"},      {XK_h, XK_a, "Help > About"},
    };
    const Command& c = Pick(commands);
    std::set<Window> before;
    for (const Shown& s : shown) before.insert(s.id);
    PressKeysym(c.menu, false, false, true);
    // The menu opens before its item is chosen; it opens only from the main window, and there
    // at times only after a few turns of the event loop.
    bool opened = false;
    for (int tries = 0; tries < (top.id == main.id ? 20 : 1) && !opened; ++tries) {
      if (tries) usleep(50000);
      Sync(main.id, 10);
      for (const Shown& s : ProgramWindows()) opened |= s.menu && !before.count(s.id);
    }
    if (opened) PressKeysym(c.item);
    Log(prefix + c.name + (opened ? "" : " (no menu opened)") + " in \"" + top.title + "\"");
  } else {
    Focus(top);
    PressKeysym(XK_Down, false, false, true);
    Log(prefix + "key Alt+Down into \"" + top.title + "\"");
  }
}

void DumpStacks(const std::string& out) {
  std::string command = "command -v gdb >/dev/null && timeout 60 gdb -batch -p " +
                        std::to_string(program) + " -ex bt >'" + out + "/hang-backtrace.txt' 2>&1";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "no backtrace of the hang\n");
}

int Usage() {
  std::fprintf(stderr,
               "usage: random_input --seed N --seconds S [--events N] [--hang S] --out DIR -- "
               "program [args]\n");
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long seed = 0;
  double seconds = 60, hang = 15;
  long maxEvents = 0;
  std::string out;
  int i = 1;
  for (; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--") break;
    if (i + 1 >= argc) return Usage();
    if (a == "--seed")
      seed = std::strtoul(argv[++i], nullptr, 10);
    else if (a == "--seconds")
      seconds = std::atof(argv[++i]);
    else if (a == "--events")
      maxEvents = std::atol(argv[++i]);
    else if (a == "--hang")
      hang = std::atof(argv[++i]);
    else if (a == "--out")
      out = argv[++i];
    else
      return Usage();
  }
  if (i + 1 >= argc || out.empty()) return Usage();
  char** command = argv + i + 1;
  rng.seed(static_cast<std::mt19937::result_type>(seed));

  display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the display\n");
    return 3;
  }
  XSetErrorHandler(IgnoreXError);
  root = DefaultRootWindow(display);
  auto atom = [](const char* name) { return XInternAtom(display, name, False); };
  atomProtocols = atom("WM_PROTOCOLS");
  atomPing = atom("_NET_WM_PING");
  atomPid = atom("_NET_WM_PID");
  atomName = atom("_NET_WM_NAME");
  atomUtf8 = atom("UTF8_STRING");
  atomState = atom("_NET_WM_STATE");
  atomModal = atom("_NET_WM_STATE_MODAL");
  atomType = atom("_NET_WM_WINDOW_TYPE");
  atomMenu = atom("_NET_WM_WINDOW_TYPE_POPUP_MENU");
  atomDropDown = atom("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU");
  atomClipboard = atom("CLIPBOARD");
  atomTargets = atom("TARGETS");
  atomTextPlain = atom("text/plain;charset=utf-8");
  XSelectInput(display, root, StructureNotifyMask);  // where the pings come back
  clipboardWindow = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  std::vector<KeySym> extra;
  for (const NamedKey& k : Keys())
    if (k.sym >= 0x1000000) extra.push_back(k.sym);
  MapExtraKeys(extra);

  events = std::fopen((out + "/events.log").c_str(), "w");
  if (!events) return 3;
  int log = open((out + "/program.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (log < 0) return 3;
  program = fork();
  if (program == 0) {
    dup2(log, 1);
    dup2(log, 2);
    execvp(command[0], command);
    std::perror("exec");
    _exit(127);
  }
  close(log);

  auto fail = [&](const char* what) {
    std::printf("%s\n", what);
    return 1;
  };
  // The start, slow under the sanitizers.
  std::optional<Shown> main;
  for (int tries = 0; tries < 1200 && !main; ++tries) {
    if (ProgramGone()) return fail("the program ended before its window was shown");
    main = MainWindow(ProgramWindows());
    if (!main) usleep(50000);
  }
  if (!main) return fail("no main window");
  if (!Sync(main->id, 60)) return fail("the program did not answer after its start");

  const auto start = Clock::now();
  long n = 0;
  while (std::chrono::duration<double>(Clock::now() - start).count() < seconds &&
         (!maxEvents || n < maxEvents)) {
    std::vector<Shown> shown = ProgramWindows();
    KeepModalOnTop(shown);
    // A menu closes a little after the command it gave has shown its window: looked at again.
    for (const Shown& s : shown)
      if (s.menu) {
        Sync(main->id, hang);
        shown = ProgramWindows();
        break;
      }
    if (ProgramGone()) break;
    std::optional<Shown> now = MainWindow(shown);
    if (!now) {
      std::string list;
      for (const Shown& w : shown) list += " \"" + w.title + "\"";
      Log(std::to_string(n + 1) + " the main window is not shown; shown:" + list);
      std::printf("the main window is not shown\n");
      kill(program, SIGKILL);
      waitpid(program, nullptr, 0);
      return 1;
    }
    main = now;
    ++n;
    // A confirmed report is composed and written inside the event that confirmed it, which
    // takes a while for many pages under the sanitizers.
    const std::string& title = shown.back().title;
    double limit = title == "Log Report Scale" || title == "Save Corvane Report"
                       ? std::max(hang, 120.0)
                       : hang;
    Step(n, shown, *main);
    if (!Sync(main->id, limit)) {
      if (ProgramGone()) break;
      std::printf("the program did not answer for %.0f seconds after event %ld\n", limit, n);
      DumpStacks(out);
      kill(program, SIGKILL);
      waitpid(program, nullptr, 0);
      return 2;
    }
  }
  if (ProgramGone()) {
    std::printf("the program ended by itself after event %ld (%s %d)\n", n,
                WIFSIGNALED(programStatus) ? "signal" : "status",
                WIFSIGNALED(programStatus) ? WTERMSIG(programStatus) : WEXITSTATUS(programStatus));
    return 1;
  }
  std::printf("%ld events in %.0f s\n", n,
              std::chrono::duration<double>(Clock::now() - start).count());

  // Close what is open, then File > Exit from the main window.
  for (int tries = 0; tries < 40; ++tries) {
    std::vector<Shown> shown = ProgramWindows();
    KeepModalOnTop(shown);
    if (shown.empty()) break;
    const Shown& top = shown.back();
    bool modalShown = false;
    for (const Shown& s : shown) modalShown |= s.modal;
    if (!modalShown && !top.popup) break;
    // Escape ends a prompt; an information window ends by its button, Return once Tab has
    // reached it.
    KeySym key = tries % 3 == 0 || IsFileDialog(top) || top.popup ? XK_Escape
                 : tries % 3 == 1                                 ? XK_Return
                                                                  : XK_Tab;
    Focus(top);
    PressKeysym(key);
    Log(std::string("end: key ") + XKeysymToString(key) + " into \"" + top.title + "\"");
    if (!Sync(main->id, hang)) break;
  }
  bool modalLeft = false;
  for (const Shown& s : ProgramWindows()) modalLeft |= s.modal;
  if (modalLeft && !ProgramGone()) {
    // Nothing the harness knows closes it: ended without File > Exit, so with no leak check.
    std::printf("a modal window stayed open: the program is ended without File > Exit\n");
    Log("end: a modal window stayed open");
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    return 0;
  }
  for (int attempt = 0; attempt < 3 && !ProgramGone(); ++attempt) {
    XRaiseWindow(display, main->id);
    Focus(*main);
    PressKeysym(XK_f, false, false, true);
    bool opened = false;
    for (int tries = 0; tries < 20 && !opened; ++tries) {
      if (tries) usleep(50000);
      Sync(main->id, hang);
      for (const Shown& s : ProgramWindows()) opened |= s.menu;
    }
    if (!opened) continue;
    PressKeysym(XK_x);
    Log("end: File > Exit");
    // With unsaved edits Exit asks first: Yes, as the user who chose Exit means it.
    bool answered = false;
    for (int tries = 0; tries < 600 && !ProgramGone(); ++tries) {
      AwaitPing(0, 0.1);
      if (answered) continue;
      for (const Shown& s : ProgramWindows()) {
        if (!s.modal || s.title != "Warning") continue;
        Focus(s);
        PressKeysym(XK_y);
        Log("end: key y into \"Warning\" (Yes, exit)");
        answered = true;
        break;
      }
    }
  }
  if (!ProgramGone()) {
    std::printf("File > Exit did not end the program\n");
    DumpStacks(out);
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    return 2;
  }
  if (!WIFEXITED(programStatus) || WEXITSTATUS(programStatus) != 0) {
    std::printf("the program ended with %s %d after File > Exit\n",
                WIFSIGNALED(programStatus) ? "signal" : "status",
                WIFSIGNALED(programStatus) ? WTERMSIG(programStatus) : WEXITSTATUS(programStatus));
    return 1;
  }
  return 0;
}
