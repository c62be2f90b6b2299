#pragma once
#include <tessaline/core/errors/IErrorLog.h>
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/platform/catalog/HostedWindow.h>
#include <tessaline/platform/catalog/IModelessFrame.h>
#include <tessaline/platform/catalog/IWindowPosition.h>
#include <tessaline/platform/controls/Label.h>
#include <tessaline/platform/controls/Timer.h>
#include <tessaline/platform/controls/TreeView.h>

namespace tesl {

// The "Survey Error Log" window: the problems found in every survey file read on this
// thread, one tree branch per survey file (its full path), one entry per file, line and
// description. It shows itself whenever an entry arrives that it did not hold. A double click
// on an entry with a line brings the catalog to that line of the file.
class frmErrorLog final : public IErrorLog {
public:
    // Creates the window and runs its load step, which sets up the layout and the frame.
    static Ref<frmErrorLog> Load();
    frmErrorLog();
    ~frmErrorLog() override;

    // True when an entry was added, false when the tree already held it.
    Boolean PullError(const Ref<ISurveyError>& err);
    // Removes the file's node and all its entries; a file without a node changes nothing.
    void RemoveSurveyFileFromErrorTreeGUI(const Text& fileName) override;
    // Empties the queue into the tree; shows the window when at least one entry was new.
    void PullErrors(const Ref<ISurveyErrorQueue>& queue) override;
    // Created on first request; no object after a failure, which is reported.
    Ref<IModelessFrame> Frame();
    Ref<IWindowPosition> Window_Position();

    // The controls, which the user (and a test in the user's place) works with.
    Label& Label1() { return label1_; }
    Label& Label2() { return label2_; }
    TreeView& TreeView1() { return treeView1_; }
    Timer& Timer1() { return timer1_; }
    HostedWindow& Window() { return *window_; }

private:
    void Form_Load();
    void Form_Resize();
    void Timer1_Timer();
    void TreeView1_DblClick();
    Boolean NodeExists(const Text& key);
    Boolean GetErrorInfo(Long& lineNumber, Text& fileName);

    Ref<HostedWindow> window_;
    Label label1_;
    Label label2_;
    TreeView treeView1_;
    Timer timer1_;
    Ref<IModelessFrame> frame_;
    Ref<IWindowPosition> windowPosition_;
    // Client size minus the tree's size, measured at load; the relayout keeps them.
    Long widthMargin_ = 0;
    Long heightMargin_ = 0;
};

// The error-log window of the calling thread, created and loaded by the first call.
Ref<frmErrorLog> ThreadErrorLog();

}  // namespace tesl
