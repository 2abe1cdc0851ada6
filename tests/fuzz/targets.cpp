/*
 * Feeds outside input to four readers, each wrapped in a target that Target::Named picks by name.
 * A target sets up the process-wide state in its constructor, offers seeds and words to build
 * inputs from, and takes one input per call of Run. Inputs that start with "{" are packed first in
 * the reply, tables and archive targets, while the markup target reads its first byte as a style.
 * A broken promise leaves Run as an exception. The reply target keeps one connection for all its
 * inputs, whereas the tables target starts the process state again for each.
 */
#include "tests/fuzz/targets.h"

#include <filesystem>

#include "app/protocol/message_lists.h"
#include "app/shell/register/config_mgr_register.h"
#include "app/shell/register/ws_net_mgr_register.h"
#include "framework/content/config/config_mgr.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/content/update/compression.h"
#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/app_msg.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/net/aes_encrypt_util.h"
#include "framework/net/json_encrypt_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/archive/deflate.h"
#include "platform/archive/zip_file.h"
#include "platform/base/cipher.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/engine/bundle.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/raster/renderer.h"
#include "platform/engine/texture.h"
#include "platform/toolkit/text_field.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/spoiled_json.h"

namespace fuzz {
namespace {

using namespace ProjectApp;
using namespace std::string_literals;
namespace fs = std::filesystem;

// Throws instead of aborting, so the caller of Run learns which promise was broken and can go on.
void Expect(bool isKept, const char* promise) {
    if (!isKept) throw std::logic_error(promise);
}

// Looks at the first byte alone, so a plain input may still be malformed JSON. An empty input is
// not plain.
bool IsPlain(const std::string& input) {
    return input.starts_with('{');
}

// Besides the punctuation of JSON, these hold halves of things: a high surrogate without its
// partner, and the first two bytes of a four-byte UTF-8 sequence.
std::vector<std::string> JsonWords() {
    return {"null", "true", "[",   "]",       "{",       "}", "\"",       ":",
            ",",    "-",    "e99", "\\ud83d", "\\u0000", ".", "\xf0\x9f", R"("err":"x",)"};
}

/// The key is fixed, so that a finding can be replayed on any machine.
void StartProcess(const std::string& folder) {
    // The old state goes first. The folder and the key are set after it, so they belong to the new
    // state and are not lost with the old.
    TearDownProcess();
    Device::SetDataFolder(folder);
    AppProjectInfo::Get().AESKey = AppProjectInfo::Get().AESIVector = "0123456789abcdef";
}

/// From the socket through the cipher and the JSON to the record of each reply.
class ReplyTarget : public Target {
public:
    // The order matters: StartProcess would discard a manager that was set up before it, and the
    // message types and the listener are in place before the first frame can arrive. The
    // connection made here serves every later Run.
    explicit ReplyTarget(const std::string& folder) {
        StartProcess(folder);
        WSNetMgr::Instance()->Init();
        WSNetMgrRegister::AutoRegisterProtoType();
        WSNetDispatcher::Instance()->AddListener(S2C_heartbeat::kName,
                                                 {ProcessOwner(), [this] { ++beats_; }});
        WSNetMgr::Instance()->Connect(server_.Url("ws"));
        server_.AcceptWebSocket();
    }

    std::vector<std::string> Seeds() override {
        // The argument only carries the list of reply types, which the lambda unpacks into one
        // sample of each. The heartbeat is added as a finished frame, so the seeds cover both the
        // plain and the packed form.
        return []<class... Replies>(MessageList<Replies...>) {
            return std::vector{SampleOf<Replies>().Dump()..., FrameOf(kHeartbeat)};
        }(AllReplies());
    }

    std::vector<std::string> Words() override { return JsonWords(); }

    void Run(const std::string& input) override {
        // The count is taken before either frame is written, so a beat that arrives early in the
        // loop still counts.
        const int beatsBefore = beats_;
        server_.WriteFrame(LoopbackPeer::Binary, IsPlain(input) ? FrameOf(input) : input);
        server_.WriteFrame(LoopbackPeer::Binary, FrameOf(kHeartbeat));
        // Stops at the first frame that brings a beat and gives up after 100, so a connection that
        // the input has broken ends in a failed promise and not in an endless wait.
        for (int frame = 0; frame < 100 && beats_ == beatsBefore; ++frame) Engine::Get().RunFrame(0, false);
        Expect(beats_ > beatsBefore, "the next good reply arrives");
    }

private:
    static constexpr const char* kHeartbeat = R"({"type":"S2C_heartbeat"})";

    static std::string FrameOf(const std::string& text) { return TextOf(JsonEncryptUtil::Encrypt(3, text)); }

    LoopbackPeer server_;
    int beats_ = 0;
};

/// A downloaded table file, read into all the tables.
class TablesTarget : public Target {
public:
    // StartProcess reads the member because the parameter has been moved from by then. Seeds needs
    // the key that this sets, as it may be called before the first Run.
    explicit TablesTarget(std::string folder) : folder_(std::move(folder)) { StartProcess(folder_); }

    /// The built tables, cut down to their first rows.
    std::vector<std::string> Seeds() override {
        const std::string built =
            ReadFile(fs::directory_iterator(InstallFolder() + "assets/Data/Config")->path()).value();
        // The built file is enciphered with the keys from the settings, not with the fixed key of
        // StartProcess. It is therefore opened with those keys here and packed again by FileOf
        // under the fixed one.
        Json tables = Json::Parse(AESEncryptUtil::Decrypt(
            DecodeBase64(built), Settings::Get().Text("aes_key"), Settings::Get().Text("aes_iv")));
        // The minimum keeps short tables as they are: five rows become two, but one row stays one
        // and is not padded with a null.
        for (auto& [name, rows] : tables.AsObject())
            rows.AsArray().resize(std::min<size_t>(rows.AsArray().size(), 2));
        return {tables.Dump(), FileOf(tables.Dump())};
    }

    std::vector<std::string> Words() override { return JsonWords(); }

    void Run(const std::string& input) override {
        // Tables, listeners and versions from the last input are dropped here. The file and the
        // versions have to be set again afterwards, before the managers read them.
        StartProcess(folder_);
        WriteFileAtomically(folder_ + "/Data/Config/2.bytes", IsPlain(input) ? FileOf(input) : input);
        AppConst::Get().ConfigServerVersion = "2";
        AppConst::Get().ConfigInternalVersion = "none";

        // Owns both listeners and dies with this call, so the flags that they capture by reference
        // are not written later.
        const Ref<Object> owner = Make<Object>();
        bool isComplete = false;
        bool hasFailed = false;
        AppDispatcher::Instance()->AddListener(AppMsg::System_ConfigInitComplete,
                                               {owner, [&] { isComplete = true; }});
        AppDispatcher::Instance()->AddListener(AppMsg::System_ConfigInitFailed,
                                               {owner, [&] { hasFailed = true; }});
        ResMgr::Instance()->Init();
        ConfigMgrRegister::AutoRegisterConfig();
        ConfigMgr::Instance()->ParseAllConfig();
        // Fails when neither outcome was announced and also when both were.
        Expect(isComplete != hasFailed, "either success or failure is announced");
    }

private:
    static std::string FileOf(const std::string& text) { return EncodeBase64(AESEncryptUtil::Encrypt(text)); }

    std::string folder_;
};

/// Templates and markup, laid out and drawn. The first byte chooses the style.
class MarkupTarget : public Target {
public:
    explicit MarkupTarget(const std::string& folder) { StartProcess(folder); }

    // The first character of each seed is its style byte and never part of the shown text.
    std::vector<std::string> Seeds() override {
        return {"aYou got [color=#FF6000]{cnt=0}[/color] diamonds",
                "b[color=red]a[color=#0f08]b[/color]\n[[c]", "gwell-known fi\tПривет 你好 مرحبا 💎 e\u0301",
                "\x1f{cnt}{other}"};
    }

    // Includes pieces that strain the layout: a right-to-left override, a joiner, a combining
    // accent, and two bytes that would begin a code point above the Unicode range.
    std::vector<std::string> Words() override {
        return {"[color=", "[color=#123]", "[/color]", "[[",     "{cnt}",   "{", "=", "\n", " ",
                "W",       "\u202e",       "\u200d",   "\u0301", "\xf4\x90"};
    }

    void Run(const std::string& input) override {
        if (input.empty()) return;
        // Each low bit switches one trait and the top three bits choose the fit. The seed that
        // starts with "g" has 0x67: bits 1, 2 and 4 give the wide size, an outline and an
        // underline, with no wrapping or upper case, and the fit is 3 % 3 = 0.
        const auto choice = static_cast<unsigned char>(input.front());
        const std::string text = input.substr(1);

        const auto field = Make<OpenField>();
        field->SetMarkup(TextField::Escape(text));
        // Checked before the upper case and the template are set, since both may change what is
        // shown.
        Expect(field->ShownText() == text, "an escaped text shows as it stands");

        field->SetSize(choice & 1 ? Vec2{300, 80} : Vec2{8, 8});
        field->SetStyle({.size = 28,
                         .outline = choice & 2 ? 3.0f : 0,
                         .underline = (choice & 4) != 0,
                         .wrap = (choice & 8) != 0});
        field->SetUpperCase(choice & 16);
        // The value is cut by bytes, so it can end inside a UTF-8 sequence, and it may itself
        // contain markup or "{cnt}".
        field->SetVariable("cnt", text.substr(0, 20));
        field->SetTemplate(text);
        field->SetFit(static_cast<TextField::Fit>((choice >> 5) % 3));

        const TextLayout& layout = *field->Layout();
        // The style byte doubles as a caret offset from 0 to 255, often past the end of a short
        // text. The point at the middle of that caret must still map back to an offset within the
        // text.
        Expect(layout.OffsetAt(layout.CaretAt(choice).Center()) <= field->ShownText().size(),
               "the caret stays in the text");
        DrawList list({300, 80});
        field->DrawContent(list, {});
        renderer_.Draw(list, 300, 80);
    }

private:
    // The using declarations make these two members callable from Run.
    struct OpenField : TextField {
        using TextField::DrawContent;
        using TextField::Layout;
    };

    Renderer renderer_;
};

/// A zip file, unpacked and opened as a bundle, and a zlib stream. The plain form maps names to contents.
class ArchiveTarget : public Target {
public:
    explicit ArchiveTarget(const std::string& folder)
        : file_(folder + "/input.zip"), fence_(folder + "/fence") {
        StartProcess(folder);
    }

    std::vector<std::string> Seeds() override {
        const Json entries = Json::Parse(R"({"manifest.json": {"a": ["b", "c"], "b": ["c"], "c": []},
            "sub/": "", "sub/note.txt": "text text text text", "card.json": {"name": "card", "children": [{"name": "a"}]}})");
        // Both archives go through the same file, so the first is read back before the second Pack
        // overwrites it.
        Pack(entries);
        const std::string archive = ReadFile(file_).value();
        Pack(Json::Members{{"dot.png", TextOf(Texture::Create(2, 2, Color::White())->EncodePng())}});
        return {entries.Dump(), archive, ReadFile(file_).value(),
                TextOf(Deflate(BytesOf(entries.Dump()), 9))};
    }

    // The path pieces try to climb out of a folder, and the PK pieces are record signatures of the
    // zip format. The one with the s suffix contains zero bytes, at which a plain literal would be
    // cut off.
    std::vector<std::string> Words() override {
        return {"../",    "..\\",   "/",      "\\\\",   "\\u0000",     ".partial",        "PK\1\2",
                "PK\3\4", "PK\5\6", "PK\6\6", "PK\6\7", "\1\0\x10\0"s, "\xff\xff\xff\xff"};
    }

    void Run(const std::string& input) override {
        // The raw input is written first. A plain input that parses is then replaced by its
        // archive, while one that does not parse stays as a file that is no zip.
        WriteFileAtomically(file_, input);
        try {
            if (IsPlain(input)) Pack(Json::Parse(input));
            // The result is dropped: what counts is that bad data ends in one of the two errors
            // caught below, as any other exception leaves Run.
            Inflate(BytesOf(input));
        } catch (const JsonError&) {
        } catch (const ArchiveError&) {
        }

        fs::remove_all(fence_);
        GZipHelper::UnZip(file_, fence_ + "/inside");
        // The archive is unpacked one level down, so "inside" must be the only entry here. An
        // entry named "../x" that got out would land beside it and make the count 2. The folder is
        // emptied beforehand so that an earlier input cannot add to the count.
        Expect(std::distance(fs::directory_iterator(fence_), {}) == 1, "nothing leaves the folder");

        BundleManifest::Read(file_);
        if (const Ref<Bundle> bundle = Bundle::Open(file_)) {
            // The names are those of the seeds' entries without their extensions, so that loading
            // reaches the text, the JSON and the picture.
            for (const char* name : {"sub/note", "card", "dot"}) bundle->Load<Asset>(name);
        }
    }

private:
    // A string becomes the entry's content as it stands, and any other value is written as JSON
    // text. Names are passed on unchanged, so an input can ask for a path such as "../x".
    void Pack(const Json& entries) const {
        ZipWriter writer(file_, 1);
        for (const auto& [name, content] : entries.AsObject())
            writer.AddFile(name, BytesOf(content.IsString() ? content.AsString() : content.Dump()));
        writer.Finish();
    }

    std::string file_;
    std::string fence_;
};

}  // namespace

// Builds the chosen target alone. Each constructor tears down the process-wide state, so making a
// second target pulls that state from under the first.
std::unique_ptr<Target> Target::Named(std::string_view name, const std::string& folder) {
    if (name == "reply") return std::make_unique<ReplyTarget>(folder);
    if (name == "tables") return std::make_unique<TablesTarget>(folder);
    if (name == "markup") return std::make_unique<MarkupTarget>(folder);
    if (name == "archive") return std::make_unique<ArchiveTarget>(folder);
    throw std::invalid_argument(Format("there is no target named {0}", name));
}

}  // namespace fuzz
