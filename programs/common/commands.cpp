/*
 * Turns lines of text into actions on a running game and answers each with one JSON object on a
 * line of its own. ServeCommands reads, runs and prints until the input ends, a quit is requested
 * or the output fails. RunCommand looks up the first word in a table and hands the rest of the
 * line to that row's function, which fills in the reply or throws. A thrown exception derived from
 * std::exception, or a misfit argument, becomes a failed reply and the session goes on. No frames
 * are run while a line is awaited.
 */
#include "programs/common/commands.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/base/text.h"
#include "platform/engine/desktop_loop.h"
#include "platform/engine/engine.h"
#include "programs/common/driver.h"
#include "programs/common/game.h"

namespace programs {
namespace {

using namespace platform;

/// Game seconds. Frames are run one by one, so a longer step would hold the program for good.
constexpr double kLongestStep = 3600;
/// Bytes of an error, which may echo a line of any length.
constexpr std::size_t kLongestError = 300;

/// Thrown by a command whose arguments do not fit; the reply then shows its usage.
struct BadArguments {};

// What one command works on. The game is borrowed and must outlive the request.
struct Request {
    Game& game;
    /// What follows the command's name and one space.
    std::string rest;
    Json reply;

    /// The rest without surrounding white space; it must not be empty.
    std::string Argument() const {
        if (Trim(rest).empty()) throw BadArguments();
        return Trim(rest);
    }
};

/// The first word, and all that follows the space after it.
std::pair<std::string, std::string> SplitOffWord(std::string_view text) {
    // Blank text has no first character to find; the minimum then removes everything, and both
    // results are empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const std::size_t end = text.find_first_of(" \t");
    // Only one separator is dropped, so further spaces belong to the rest: "type", two spaces and
    // "a" leave " a", which is typed with its space.
    return {std::string(text.substr(0, end)), std::string(end == text.npos ? "" : text.substr(end + 1))};
}

// Both bounds are allowed values, so a step of 0 is accepted.
double NumberWithin(std::string_view text, double min, double max) {
    const std::optional<double> number = ParseDouble(text);
    if (!number || *number < min || *number > max) throw BadArguments();
    return *number;
}

// X is the first word and Y all that follows it, so a missing Y reaches the number parser as empty
// text.
Vec2 PositionIn(const Request& request) {
    constexpr double kFarthest = 1e6;
    const auto [x, y] = SplitOffWord(request.rest);
    return {static_cast<float>(NumberWithin(x, -kFarthest, kFarthest)),
            static_cast<float>(NumberWithin(y, -kFarthest, kFarthest))};
}

template <class T>
T Choose(const Request& request, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [word, value] : choices) {
        // The whole argument must match, in the same case. Argument throws when it is empty, so
        // leaving out the choice also ends in the usage text.
        if (word == request.Argument()) return value;
    }
    throw BadArguments();
}

void Views(Request& request) {
    const std::vector<std::string> names = Driver::Views();
    request.reply.Set("views", Json::Array(names.begin(), names.end()));
}

void Tree(Request& request) {
    // Rounds to the nearest whole pixel, halves away from zero: 10.4 gives 10 and 10.5 gives 11.
    const auto pixels = [](float length) { return Json(TruncateToInt(std::round(length))); };
    Json::Array widgets;
    for (const auto& [path, rect, enabled, text, isOnScreen] : Driver::Tree(request.Argument())) {
        if (!isOnScreen) continue;
        Json& widget = widgets.emplace_back();
        widget.Set("path", path);
        widget.Set("rect",
                   Json::Array{pixels(rect.x), pixels(rect.y), pixels(rect.width), pixels(rect.height)});
        widget.Set("enabled", enabled);
        // Left out for a widget that has no text, which tells it apart from one whose text is
        // empty.
        if (text) widget.Set("text", *text);
    }
    request.reply.Set("widgets", std::move(widgets));
}

void Calls(Request& request) {
    // An argument without a value, held as monostate, becomes a default Json; the others are
    // converted by their own type.
    const auto toJson = []<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return Json();
        } else {
            return Json(value);
        }
    };
    Json::Array calls;
    for (const HostCall& call : request.game.Host().TakeCalls()) {
        // Each call becomes one flat array, the operation first and its arguments after it in
        // order.
        Json::Array words(1, call.operation);
        for (const NativeValue& arg : call.args) words.push_back(std::visit(toJson, arg));
        calls.emplace_back(std::move(words));
    }
    request.reply.Set("calls", std::move(calls));
}

void Ads(Request& request) {
    request.game.Host().adMode = Choose<AdMode>(
        request, {{"rewarded", AdMode::Rewarded}, {"closed", AdMode::Closed}, {"failed", AdMode::Failed}});
}

void Callback(Request& request) {
    // The argument is trimmed before the split, so the text loses its trailing white space. A name
    // alone is sent with an empty text.
    const auto [name, text] = SplitOffWord(request.Argument());
    request.game.Host().Simulate(name, text);
}

void Open(Request& request) {
    // Text that is no number becomes -1 and fails the same test as a negative one. Checking the
    // 64-bit value before narrowing matters: 4294967296 would otherwise wrap to 0.
    const std::int64_t id = ParseLong(request.rest).value_or(-1);
    if (id < 0 || id > UINT32_MAX) throw BadArguments();
    Driver::Open(static_cast<std::uint32_t>(id));
}

// A row of the table. `arguments` is more than help text: when it is empty, RunCommand refuses
// anything after the name.
struct Command {
    std::string_view name;
    /// As the usage shows them; empty for a command that takes none.
    std::string_view arguments;
    std::string_view help;
    void (*run)(Request&);

    // Trimming removes the space that the format leaves behind a command without arguments.
    std::string Usage() const { return Trim(Format("{0} {1}", name, arguments)); }
};

// Searched by exact name and listed by the help in this order, so a new command needs only a row
// here. The lambdas must capture nothing, since `run` is a plain function pointer.
constexpr Command kCommands[] = {
    {"step", "SECONDS", "run that much game time, at least one frame and at most an hour",
     [](Request& r) { Engine::Get().Step(NumberWithin(r.rest, 0, kLongestStep)); }},
    {"views", "", "the open views, oldest first", Views},
    {"tree", "VIEW", "the widgets of that view that are on screen", Tree},
    {"tap", "VIEW/PATH", "press and release at that widget's centre",
     [](Request& r) { Driver::Tap(r.Argument()); }},
    {"down", "X Y", "press, in screen pixels from the top left",
     [](Request& r) { Driver::PointerDown(PositionIn(r)); }},
    {"move", "X Y", "move the pointer", [](Request& r) { Driver::PointerMove(PositionIn(r)); }},
    {"up", "", "release", [](Request&) { Driver::PointerUp(); }},
    {"type", "TEXT", "type into the focused input", [](Request& r) { Driver::Type(r.rest); }},
    {"key", "back|home", "press that key of the phone",
     [](Request& r) {
         Driver::PressKey(Choose<Key>(r, {{"back", Key::Back}, {"home", Key::Home}}));
     }},
    {"ads", "rewarded|closed|failed", "how the host ends the videos that follow", Ads},
    {"callback", "NAME [TEXT]", "a host callback, such as networkStatusChanged false", Callback},
    {"calls", "", "the host calls since last asked", Calls},
    {"open", "ID", "dispatch that UICtrlMsg number", Open},
    {"shot", "FILE", "draw the screen into a PNG", [](Request& r) { Driver::SaveScreenshot(r.Argument()); }},
    {"quit", "", "the ordinary quit", [](Request&) { Engine::Get().RequestQuit(); }},
};

/// Where a cut may go: not inside a character.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    // The loop has stepped back over UTF-8 continuation bytes, whose top two bits are 10, to the
    // byte that begins the character.
    return at;
}

/// Keeps both ends of a long error, which say what went wrong and with what.
std::string Shortened(std::string error) {
    if (error.size() <= kLongestError) return error;
    // Counted in bytes: an error of 1000 keeps about the first 150 and the last 100, which with
    // the ellipsis stays below the limit.
    const std::size_t head = CharacterStart(error, kLongestError / 2);
    const std::size_t tail = CharacterStart(error, error.size() - kLongestError / 3);
    return error.substr(0, head) + "…" + error.substr(tail);
}

Json Failure(std::string error) {
    Json reply;
    reply.Set("ok", false);
    reply.Set("error", Shortened(std::move(error)));
    return reply;
}

/// Reads standard input by lines, waking often enough to notice a quit signal.
class LineReader {
public:
    /// Empty at the end of the input, and after a signal.
    std::optional<std::string> Next() {
        std::size_t end = buffer_.find('\n');
        while (end == buffer_.npos && !hasEnded_ && !HasQuitSignalArrived()) {
            // The bytes before this point hold no newline, so the next search starts here and a
            // long line is not scanned again for each chunk.
            const std::size_t searched = buffer_.size();
            ReadMore();
            end = buffer_.find('\n', searched);
        }
        // Text left when the input ends without a newline still counts as a last line; after a
        // signal it is dropped.
        if (buffer_.empty() || HasQuitSignalArrived()) return std::nullopt;
        std::string line = buffer_.substr(0, end);
        // The extra one removes the newline. For a last line without one, the count is cut to what
        // is there.
        buffer_.erase(0, line.size() + 1);
        // Accepts lines that end in a carriage return and a newline.
        if (line.ends_with('\r')) line.pop_back();
        return line;
    }

private:
    void ReadMore() {
        constexpr int kWakeMilliseconds = 200;
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        // Nothing came in time, or the wait was broken off, as by a signal. The loop in Next then
        // checks for a quit again.
        if (poll(&input, 1, kWakeMilliseconds) <= 0) return;
        char chunk[4096];
        const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
        if (count > 0) buffer_.append(chunk, static_cast<std::size_t>(count));
        // A count of zero is the end of the input. An interrupted or momentarily empty read is
        // tried again, while other errors end the input too.
        hasEnded_ = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
    }

    std::string buffer_;
    bool hasEnded_ = false;
};

}  // namespace

Json RunCommand(Game& game, std::string_view line) {
    const auto [name, rest] = SplitOffWord(line);
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        try {
            // Such commands do not look at the rest themselves, so "up 5" is answered with the
            // usage here.
            if (command.arguments.empty() && !Trim(rest).empty()) throw BadArguments();
            Request request{game, rest};
            // Set ahead of the run. If the command throws, this reply is discarded with whatever
            // was filled in, and Failure builds a new one.
            request.reply.Set("ok", true);
            command.run(request);
            return request.reply;
        } catch (const BadArguments&) {
            // BadArguments has no base class, so the handler for std::exception would not catch
            // it.
            return Failure(Format("usage: {0} ({1})", command.Usage(), command.help));
        } catch (const std::exception& error) {
            return Failure(error.what());
        }
    }
    // An empty line ends here too, with an empty name.
    return Failure(Format("unknown command '{0}'", name));
}

void ServeCommands(Game& game) {
    LineReader input;
    // Checked between commands, so the reply to "quit" is still printed before the loop ends.
    while (!Engine::Get().IsQuitRequested()) {
        const std::optional<std::string> line = input.Next();
        if (!line) return;
        const std::string reply = RunCommand(game, *line).Dump();
        // Flushed at once, because output to a pipe is buffered and the other side may wait for
        // this reply before it sends more.
        if (std::puts(reply.c_str()) == EOF || std::fflush(stdout) == EOF) return;
    }
}

std::string DescribeCommands() {
    constexpr std::size_t kUsageWidth = 28;
    std::vector<std::string> lines;
    for (const Command& command : kCommands) {
        std::string usage = command.Usage();
        // Pads the usage to a fixed column and would cut a longer one; the longest now, that of
        // "ads", has 26 characters.
        usage.resize(kUsageWidth, ' ');
        lines.push_back(Format("  {0}{1}", usage, command.help));
    }
    return Join(lines, "\n");
}

}  // namespace programs
