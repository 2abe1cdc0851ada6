#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/process.h"
#include "platform/base/ref.h"

namespace platform {

/// An argument or result of a host method; the first alternative stands for no result.
using NativeValue = std::variant<std::monostate, bool, int, std::string>;
using NativeArgs = std::vector<NativeValue>;

/// The native side of the app: on a phone, its activity.
class NativeHost : public Object {
public:
    /// Throws for a method that it lacks and for arguments that do not fit.
    virtual NativeValue Call(const std::string& method, const NativeArgs& args) = 0;
};

/// Holds the host, and carries its one-string messages to a named scene object.
class NativeBridge : public ProcessWide<NativeBridge> {
public:
    /// Installed by the program before the app starts.
    Ref<NativeHost> host;

    /// On the next frame, the components of the object get `OnHostMessage`. A message that nobody takes is
    /// logged.
    void Send(std::string objectName, std::string method, std::string text);

    /// The same at once. Answers whether it was taken, and catches nothing.
    static bool SendNow(const std::string& objectName, const std::string& method, const std::string& text);

private:
    friend class Engine;
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };

    void Deliver();

    std::vector<Message> queued_;
};

}  // namespace platform
