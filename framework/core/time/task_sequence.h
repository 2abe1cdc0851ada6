#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Astrolith {

class TaskSequence;

/// One step of a TaskSequence. Whoever handles the step keeps it and completes it when the work is done.
class TaskProcedure : public Object {
public:
    /// Starts a step; takes that step.
    using TaskFunc = Action<const Ref<TaskProcedure>&>;

    /// Starts the next step, every time it is called. Does nothing once the sequence is cleared or gone.
    void InvokeComplete() { onComplete(); }
    /// A second call before the first has fired moves the deadline.
    void DelayInvokeComplete(float delayTime);
    void Dispose();

    Weak<TaskSequence> taskSequence;
    TaskFunc onTaskFunc;
    Action<> onComplete;
};

/// A chain of asynchronous steps, each started by the completion of the one before. It runs only while its
/// builder keeps it. Delays are seconds on the global SimpleTimer.
///
///     popups = Make<TaskSequence>();
///     popups->Add({this, &Ctrl::ShowRules})->AddDelay(0.5f)->Add(hasPrize, {this, &Ctrl::ShowPrize})->Run();
class TaskSequence : public Object {
public:
    using TaskFunc = TaskProcedure::TaskFunc;

    /// `onFinish` runs when the last step completes.
    explicit TaskSequence(Action<> onFinish = {}) : onFinish(std::move(onFinish)) {}

    Ref<TaskSequence> Add(TaskFunc taskFunc);
    /// Adds nothing when the condition is false.
    Ref<TaskSequence> Add(bool condition, TaskFunc trueTaskFunc);
    Ref<TaskSequence> Add(bool condition, TaskFunc trueTaskFunc, TaskFunc falseTaskFunc);
    /// The step starts that long after it is reached.
    Ref<TaskSequence> Add(float delayTime, TaskFunc taskFunc);
    /// A step that only waits.
    Ref<TaskSequence> AddDelay(float delayTime);

    /// Starts the first step inside this call. Empty when the sequence was cancelled.
    Ref<TaskSequence> Run();
    /// A second call before the first has fired moves the deadline.
    Ref<TaskSequence> Run(float delayTime);

    /// Drops the steps and `onFinish`; the sequence can be filled and run again.
    Ref<TaskSequence> Clear();
    /// Clears it for good.
    Ref<TaskSequence> Cancel();

    Action<> onFinish;

private:
    void StartStep(std::size_t index);

    std::vector<Ref<TaskProcedure>> taskList;
    bool isCancel = false;
};

}  // namespace Astrolith
