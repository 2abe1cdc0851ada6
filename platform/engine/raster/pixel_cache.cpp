/*
 * Keeps bitmaps by key, in a list ordered by use and a map from each key to its place there.
 * Finding or storing moves an entry to the front, and room is made at the back. List, map and byte
 * count must change together, which is why removal goes through `Drop`. A dropped bitmap lives on
 * for as long as somebody still holds its pointer.
 */
#include "platform/engine/raster/pixel_cache.h"

#include <algorithm>

namespace platform {
namespace {

std::size_t CostOf(const Bitmap& bitmap) {
    constexpr std::size_t bookkeeping = 256;
    return bitmap.ByteSize() + bookkeeping;
}

}  // namespace

std::uint64_t PixelKey::OfFile(ByteView file) {
    return Of(Kind::File,
              std::hash<std::string_view>{}({reinterpret_cast<const char*>(file.data()), file.size()}));
}

std::shared_ptr<const Bitmap> PixelCache::Find(std::uint64_t key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return nullptr;
    // Splicing relinks the entry without moving it, so the iterators in `byKey_` stay valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->bitmap;
}

std::shared_ptr<const Bitmap> PixelCache::Store(std::uint64_t key, Bitmap bitmap) {
    if (const auto older = byKey_.find(key); older != byKey_.end()) Drop(older->second);
    // Counted before the bitmap is moved away. One that exceeds the whole budget empties the cache
    // and is kept all the same.
    bytes_ += CostOf(bitmap);
    while (bytes_ > budget_ && !entries_.empty()) Drop(std::prev(entries_.end()));
    entries_.push_front({key, std::make_shared<const Bitmap>(std::move(bitmap))});
    byKey_[key] = entries_.begin();
    return entries_.front().bitmap;
}

std::shared_ptr<const Bitmap> PixelCache::StoreAhead(std::uint64_t key, Bitmap bitmap) {
    if (byKey_.contains(key) || CostOf(bitmap) > Room())
        return std::make_shared<const Bitmap>(std::move(bitmap));
    bytes_ += CostOf(bitmap);
    entries_.push_back({key, std::make_shared<const Bitmap>(std::move(bitmap))});
    byKey_[key] = std::prev(entries_.end());
    return entries_.back().bitmap;
}

void PixelCache::Forget(std::uint64_t key) {
    if (const auto found = byKey_.find(key); found != byKey_.end()) Drop(found->second);
}

void PixelCache::MakeRoomForFrames(std::size_t frameBytes) {
    constexpr std::size_t frames = 10;
    // The budget only grows: a frame of 8294400 bytes raises it to 82944000.
    budget_ = std::max(budget_, frames * frameBytes);
}

void PixelCache::Drop(std::list<Entry>::iterator entry) {
    bytes_ -= CostOf(*entry->bitmap);
    byKey_.erase(entry->key);
    entries_.erase(entry);
}

}  // namespace platform
