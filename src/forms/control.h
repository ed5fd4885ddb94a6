#pragma once
// A control of a form: a plain object that holds what the handlers read and write. Setting a
// text, a list position or an option value from code raises the control's Change or Click event
// at once, inside the statement that set it, exactly as the same edit by the user does.
//
// Places and sizes are in twips (1/1440 inch), relative to the control's container (a frame)
// or to the form's client area. Texts are Windows-1252 bytes; line breaks are CR LF.
#include <functional>
#include <string>
#include <vector>

namespace forms {

class Form;
class Control;

enum class Kind {
  Label,
  TextBox,   // single or multi-line text box
  ComboBox,  // editable (a single-line field) or list-only
  OptionButton,
  CheckBox,
  CommandButton,
  Frame,
  Image,  // image or picture box showing a resource picture
  Line,
  MenuItem,
  TabStrip,
};

enum class Align { Left, Right, Center };
enum class ScrollBars { None, Horizontal, Vertical, Both };

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// What changed, for the view that shows the control.
enum class Property {
  Geometry,
  Visible,
  Enabled,
  Text,
  Items,
  ListIndex,
  Value,
  Font,
  Tabs,
  Picture,
  Style,
  Name  // the name for a screen reader: a caption that names the control changed
};

class ControlView {
 public:
  virtual ~ControlView() = default;
  virtual void OnControlChanged(Control& control, Property what) = 0;
};

struct Tab {
  std::string caption;
};

class Control {
 public:
  Control(Form& form, Kind kind, std::string name, int index, Control* container);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // 1 to 10 in a control array, 0 otherwise
  Control* container() const { return container_; }

  // Geometry in twips.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void Move(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Visible itself and every container up to the form.
  bool IsShown() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  // Caption of labels, buttons, frames, menu items; text of text boxes and combo boxes; the
  // chosen item of a list-only combo. Setting the text of a text box or an editable combo
  // raises Change when it differs from the text held.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption) { SetText(caption); }

  // List items (combo boxes). Positions count from 0; -1 means no item is chosen.
  void AddItem(const std::string& item);
  void ClearItems();
  // ClearItems and an AddItem of each, with one change for the view: a view redraws its whole
  // list on each change, so adding a long list one by one would take quadratic time.
  void SetItems(std::vector<std::string> items);
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const { return items_.at(static_cast<size_t>(i)); }
  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return listIndex_; }
  // Chooses an item (or none with -1) and raises Click when the position changes.
  void SetListIndex(int i);

  // Option button: 0 or 1 (selected). Check box: 0 unticked, 1 ticked. Selecting an option
  // button clears the other option buttons of its container and raises its Click; selecting
  // the one already selected changes nothing. A check box raises Click when its value changes.
  int Value() const { return value_; }
  void SetValue(int v);

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);

  // Style, fixed by the window design.
  Align alignment = Align::Left;
  bool multiLine = false;  // text boxes
  ScrollBars scrollBars = ScrollBars::None;
  bool editable = true;    // combo boxes: false for a list-only combo
  int backColor = -1;      // 0xRRGGBB, -1 for the system's colour
  bool separator = false;  // menu items: a separator line
  bool takesFocus() const;

  // The labels whose captions name the control for a screen reader, in the order they are read
  // ("Start:" and "Date"); the name follows their captions.
  void NameBy(std::vector<Control*> labels);
  // The captions without their padding blanks and closing colon ("Start Date"); a control of an
  // array adds its row ("To, row 3"). Empty for a control that no label names.
  std::string AccessibleName() const;

  // Line controls: end points in twips.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // Image controls: the resource shown ("patterns/CL.pbm", "info/about.svg").
  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& resource);

  // Tab strip: the tabs and the selected one (from 1). Selecting another tab raises Click.
  const std::vector<Tab>& Tabs() const { return tabs_; }
  void AddTab(const std::string& caption);
  int SelectedTab() const { return selectedTab_; }
  void SetSelectedTab(int i);

  // Asks the form to give this control the focus; carried out after the event that asked.
  void SetFocus();
  bool HasFocus() const;

  // Events, set by the form's code.
  std::function<void()> Click;
  std::function<void()> Change;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  // What the user did, reported by the view or the test driver. An action that changes what
  // the control holds then raises the form's UserChange.
  void UserClick();                           // buttons, menu items, option buttons, check boxes
  void UserSetText(const std::string& text);  // an edit of a text box or an editable combo
  void UserChoose(int listIndex);             // an item chosen from a list (raises Click)
  void UserSelectTab(int tab);

  ControlView* view = nullptr;

 private:
  void Notify(Property what);
  void Raise(const std::function<void()>& handler);

  Form& form_;
  Kind kind_;
  std::string name_;
  int index_;
  Control* container_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  int value_ = 0;
  Font font_;
  std::string picture_;
  std::vector<Tab> tabs_;
  int selectedTab_ = 1;
  std::vector<Control*> nameLabels_;  // the labels that name this control
  std::vector<Control*> named_;       // the controls that this label names
};

// A control array: elements 1 to 10 (or 1 to 3), as the window design numbers them.
class ControlArray {
 public:
  Control& operator()(int index) const { return *elements_.at(static_cast<size_t>(index) - 1); }
  int size() const { return static_cast<int>(elements_.size()); }
  void push_back(Control* c) { elements_.push_back(c); }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::vector<Control*> elements_;
};

}  // namespace forms
