#pragma once

namespace tarvin {

// The window that shows how far the report has got; the bar runs from 0 to 100. The report runs
// synchronously, so an implementation repaints on every position.
class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    virtual void Show() = 0;
    virtual void SetPosition(int position) = 0;
    virtual void Close() = 0;
};

// For reports made where there is no window to show progress in.
class NoProgress : public ReportProgress {
public:
    void Show() override {}
    void SetPosition(int) override {}
    void Close() override {}
};

// Moves the bar by explicit steps from 0.
class ProgressSteps {
public:
    explicit ProgressSteps(ReportProgress& progress) : progress_(progress) {}

    void Step(int by) {
        position_ += by;
        progress_.SetPosition(position_);
    }

private:
    ReportProgress& progress_;
    int position_ = 0;
};

} // namespace tarvin
