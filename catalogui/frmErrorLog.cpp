/*
 * Shows survey errors in a tree, one root node per file with its errors beneath, and jumps to the
 * source line when an entry is double-clicked. PullErrors drains a queue through PullError and
 * brings up the frame, which is created on first request around the form's window. A resize only
 * starts a timer, and the timer's tick fits the tree to the window using margins that Form_Load
 * measured, so a form has to be made through Load.
 */
#include <tessaline/catalogui/frmErrorLog.h>

#include <algorithm>
#include <string_view>

#include <tessaline/catalogui/ArcCatalogNavigator.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/catalog/ModelessFrame.h>
#include <tessaline/platform/controls/ControlErrors.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

constexpr const char* kErrorLogModule = "frmErrorLog";

Procedure ErrorLogHandler(const char* name) { return {name, kErrorLogModule, TopLevel, DisplayErrorDialog}; }

// Design sizes, in twips.
constexpr Double kErrorLogWidth = 9165;
constexpr Double kErrorLogHeight = 6495;
constexpr Long kRelayoutDelay = 250;

}  // namespace

Ref<frmErrorLog> frmErrorLog::Load() {
    Ref<frmErrorLog> form = MakeRef<frmErrorLog>();
    form->Form_Load();
    return form;
}

frmErrorLog::frmErrorLog()
    : window_(HostedWindow::Create("Survey Error Log", kErrorLogWidth, kErrorLogHeight)),
      label1_("The following errors were found in the survey files read by ArcGIS:", 360, 120, 7815, 255),
      label2_("(Double click on an error to view the text containing the error.)", 360, 480, 7815, 255),
      treeView1_(120, 840, 8895, 4815) {
    // Running from the start, the timer gives one layout pass even if no resize ever comes.
    timer1_.put_Interval(kRelayoutDelay);
    timer1_.put_Enabled(true);
    window_->OnResize([this] { Form_Resize(); });
    timer1_.OnTimer([this] { Timer1_Timer(); });
    treeView1_.OnDblClick([this] { TreeView1_DblClick(); });
}

// The frame may outlive the form and still resize the window.
frmErrorLog::~frmErrorLog() { window_->OnResize(nullptr); }

Boolean frmErrorLog::PullError(const Ref<ISurveyError>& err) {
    return guarded(ErrorLogHandler("PullError"), false, [&] {
        const Text fileName = err->Filename();
        const Long lineNumber = err->LineNumber();
        const Text description = err->Description();
        const Text line = FormatLong(lineNumber);
        const Text key = fileName + " : " + line + " : " + description;
        // Problems not tied to a line carry 0 or -1 and show without one.
        const Text text = lineNumber >= 1 ? "(Line : " + line + ") " + description : description;

        TreeNodes& nodes = treeView1_.Nodes();
        const Ref<TreeNode> fileNode = NodeExists(fileName) ? nodes.Item(fileName) : nodes.Add(fileName, fileName);
        if (NodeExists(key)) return false;
        nodes.Add(fileNode, tvwChild, key, text);
        fileNode->put_Expanded(true);
        treeView1_.Refresh();
        return true;
    });
}

void frmErrorLog::RemoveSurveyFileFromErrorTreeGUI(const Text& fileName) {
    guarded(ErrorLogHandler("RemoveSurveyFileFromErrorTreeGUI"), [&] {
        if (NodeExists(fileName)) treeView1_.Nodes().Remove(fileName);
    });
}

void frmErrorLog::PullErrors(const Ref<ISurveyErrorQueue>& queue) {
    guarded(ErrorLogHandler("PullErrors"), [&] {
        Boolean added = false;
        while (!queue->IsEmpty()) {
            if (PullError(queue->Pop())) added = true;
        }
        // Errors already listed do not count, so a queue of repeats leaves the window's visibility
        // as it is.
        if (added) Frame()->put_Visible(true);
    });
}

Ref<IModelessFrame> frmErrorLog::Frame() {
    return guarded(ErrorLogHandler("Frame"), Ref<IModelessFrame>(), [&] {
        if (!frame_) {
            Ref<ModelessFrame> frame = ModelessFrame::Create();
            frame->Create(window_);
            frame->put_Caption(window_->Caption());
            // Stored only once the frame is fully set up, so a failure above leaves frame_ empty
            // and the next call tries again.
            frame_ = frame;
        }
        return frame_;
    });
}

// Reports its own errors in a plain message box.
Ref<IWindowPosition> frmErrorLog::Window_Position() {
    try {
        if (!windowPosition_) windowPosition_ = query<IWindowPosition>(Frame());
        return windowPosition_;
    } catch (const ComError& error) {
        CurrentServices().MessageBox(error.Description(), vbOKOnly, "");
    }
    return nullptr;
}

void frmErrorLog::Form_Load() {
    guarded(ErrorLogHandler("Form_Load"), [&] {
        // The margins must be taken while the tree still has its design size. With a client area
        // of 9165 by 6495 twips they are 270 and 1680, the space Timer1_Timer later keeps free
        // around the tree.
        widthMargin_ = ToLong(window_->ClientWidth() - treeView1_.Width());
        heightMargin_ = ToLong(window_->ClientHeight() - treeView1_.Height());
        Window_Position()->put_Height(ToLong(window_->ClientHeight()));
        Window_Position()->put_Width(ToLong(window_->ClientWidth()));
        treeView1_.put_Height(window_->ClientHeight() - 2 * treeView1_.Top());
    });
}

// The relayout waits for the timer, so a drag that resizes many times lays out once.
void frmErrorLog::Form_Resize() {
    if (!window_->Minimized()) timer1_.put_Enabled(true);
}

void frmErrorLog::Timer1_Timer() {
    // Stopping the timer first makes each start good for a single pass; Form_Resize starts it
    // again.
    timer1_.put_Enabled(false);
    if (window_->Minimized()) return;
    // A window narrower than the margin would give a negative width: 200 - 270 is -70, which
    // becomes 1.
    treeView1_.put_Width(std::max(1.0, window_->ClientWidth() - widthMargin_));
    treeView1_.put_Height(std::max(1.0, window_->ClientHeight() - heightMargin_));
    treeView1_.Refresh();
}

void frmErrorLog::TreeView1_DblClick() {
    guarded(ErrorLogHandler("TreeView1_DblClick"), [&] {
        Long lineNumber = 0;
        Text fileName;
        if (GetErrorInfo(lineNumber, fileName)) ArcCatalogNavigator::Create()->JumpToError(lineNumber, fileName);
    });
}

Boolean frmErrorLog::NodeExists(const Text& key) {
    // The lookup itself is the test: ElementNotFound means the key is absent, while any other
    // error goes on to the caller instead of passing for a missing node.
    try {
        treeView1_.Nodes().Item(key);
        return true;
    } catch (const ComError& error) {
        if (error.Number() != ElementNotFound) throw;
    }
    return false;
}

// An entry's text is "(Line : n) description"; its parent is the file node.
Boolean frmErrorLog::GetErrorInfo(Long& lineNumber, Text& fileName) {
    return guarded(ErrorLogHandler("GetErrorInfo"), false, [&] {
        const Ref<TreeNode> node = treeView1_.SelectedItem();
        const Text& text = node->Text();
        static constexpr std::string_view kLinePrefix = "(Line : ";
        const auto prefix = text.find(kLinePrefix);
        // File nodes and entries shown without a line lack the prefix, so double-clicking them
        // goes nowhere.
        if (prefix == Text::npos) return false;
        const auto start = prefix + kLinePrefix.size();
        const auto end = text.find(") ");
        if (end == Text::npos || end < start) RaiseRuntimeError(InvalidProcedureCall);
        // In "(Line : 12) Bad tape" start is 8 and end is 10, which leaves "12".
        lineNumber = ToLong(ToDouble(std::string_view(text).substr(start, end - start)));
        fileName = node->Parent()->Text();
        return true;
    });
}

// Relies on the thread's log being a frmErrorLog, which is what the factory registered below
// supplies.
Ref<frmErrorLog> ThreadErrorLog() { return query<frmErrorLog>(CurrentErrorLog()); }

namespace {

// The window is the thread's error log wherever this layer is loaded.
const bool registered = (RegisterErrorLogFactory([]() -> Ref<IErrorLog> { return frmErrorLog::Load(); }), true);

}  // namespace

}  // namespace tesl
