#include "framework/core/diagnostics/analyze_util.h"

#include "framework/core/log/log_util.h"
#include "platform/base/diagnostics.h"

namespace Astrolith {

void AnalyzeUtil::PrintExtractStackTrace() {
    LogUtil::LogFormat("[AnalyzeUtil]PrintExtractStackTrace:\n{0}", CurrentStackTrace());
}

void AnalyzeUtil::PrintCurrStackTrace(SourceLocation caller) {
    const std::string frame =
        Format("at {0} in {1}:{2}", caller.function_name(), caller.file_name(), caller.line());
    std::string text = Format("当前堆栈跟踪级别:{0}\n", frame);
    text += Format("文件:{0}\n", caller.file_name());
    text += Format("方法:{0}\n", caller.function_name());
    text += Format("行号:{0}\n", caller.line());
    text += Format("列号:{0}", caller.column());
    LogUtil::LogFormat("[AnalyzeUtil]PrintCurrStackTrace:\n{0}", text);
}

}  // namespace Astrolith
