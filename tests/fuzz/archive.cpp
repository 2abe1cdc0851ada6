// A zip file, unpacked and opened as a bundle with its pictures, fonts, sounds and skeletons, and a zlib
// stream. The plain form maps names to contents.
#include <filesystem>

#include "app/prelude.h"
#include "framework/content/update/compression.h"
#include "platform/animation/skeleton_data.h"
#include "platform/archive/deflate.h"
#include "platform/archive/zip_file.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/engine/bundle.h"
#include "tests/fuzz/target.h"

namespace {

using namespace ProjectApp;
namespace fs = std::filesystem;

class ArchiveTarget {
public:
    ArchiveTarget() {
        const std::string& folder = fuzz::StartProcess();
        file_ = folder + "/input.zip";
        fence_ = folder + "/fence";
    }

    void Run(const std::string& input) {
        WriteFileAtomically(file_, input);
        try {
            if (fuzz::IsPlain(input)) Pack(Json::Parse(input));
            Inflate(BytesOf(input));
        } catch (const JsonError&) {
        } catch (const ArchiveError&) {
        }

        // An archive without entries is no file at all, so the folder inside may never be made.
        fs::remove_all(fence_);
        fs::create_directory(fence_);
        GZipHelper::UnZip(file_, fence_ + "/inside");
        for (const fs::directory_entry& entry : fs::directory_iterator(fence_))
            fuzz::Expect(entry.path().filename() == "inside", "nothing leaves the folder");

        BundleManifest::Read(file_);
        if (const Ref<Bundle> bundle = Bundle::Open(file_)) {
            // "dot" may be a picture, a font or a sound.
            for (const char* name : {"sub/note", "card", "dot"}) bundle->Load<Asset>(name);
            // A skeleton shares its extension with plain texts, so only its user can tell.
            bundle->Load<SkeletonData>("skeleton");
        }
    }

private:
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::Feed<ArchiveTarget>(data, size);
}
