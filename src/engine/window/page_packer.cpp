#include "engine/window/page_packer.h"

#include <algorithm>
#include <utility>

namespace glintrove {

PagePacker::Place& PagePacker::Place::operator=(Place&& other) noexcept {
    if (this != &other) {
        if (packer) packer->Give(*this);
        packer = std::exchange(other.packer, nullptr);
        page = other.page;
        shelf = other.shelf;
        corner = other.corner;
        size = other.size;
    }
    return *this;
}

PagePacker::Place::~Place() {
    if (packer) packer->Give(*this);
}

PagePacker::Place PagePacker::Take(glm::ivec2 size, int avoided) {
    if (size.x <= 0 || size.y <= 0 || size.x > side || size.y > side) return {};
    const int height = std::min(ShelfHeight(size.y), side);
    // Pages in use first, so that the pictures gather on few; on them, a shelf that wastes more height rather than
    // another page.
    for (const Fit fit : {Fit::Close, Fit::Loose}) {
        for (int page = 0; page < PageCount(); ++page) {
            if (page == avoided || IsEmpty(page)) continue;
            if (Place place = TakeOn(page, size, height, fit)) return place;
        }
    }
    for (int page = 0; page < PageCount(); ++page) {
        if (page != avoided && IsEmpty(page)) return TakeOn(page, size, height, Fit::Close);
    }
    pages.emplace_back();
    return TakeOn(PageCount() - 1, size, height, Fit::Close);
}

PagePacker::Place PagePacker::TakeOn(int page, glm::ivec2 size, int height, Fit fit) {
    std::vector<Shelf>& shelves = pages[page].shelves;
    const auto placeIn = [&](int index) {
        Shelf& shelf = shelves[index];
        const auto span = std::ranges::find_if(shelf.free, [&](const Span& free) { return free.width >= size.x; });
        if (span == shelf.free.end()) return Place{};
        Place place;
        place.packer = this;
        place.page = page;
        place.shelf = index;
        place.corner = {span->x, shelf.y};
        place.size = size;
        span->x += size.x;
        span->width -= size.x;
        if (span->width == 0) shelf.free.erase(span);
        ++shelf.placed;
        ++pages[page].placed;
        pages[page].area += int64_t{size.x} * size.y;
        return place;
    };

    const auto hasRoom = [&](const Shelf& shelf) {
        return std::ranges::any_of(shelf.free, [&](const Span& free) { return free.width >= size.x; });
    };
    // The lowest shelf that takes it; for a close fit, one that wastes at most as much height as it uses.
    int best = -1;
    for (int index = 0; index < static_cast<int>(shelves.size()); ++index) {
        const Shelf& shelf = shelves[index];
        if (shelf.height < size.y || (fit == Fit::Close && shelf.height > 2 * size.y) || !hasRoom(shelf)) continue;
        if (best < 0 || shelf.height < shelves[best].height) best = index;
    }
    if (best >= 0 || fit == Fit::Loose) return best >= 0 ? placeIn(best) : Place{};
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().room;
    if (top + height <= side) {
        shelves.push_back({top, height, height, {{0, side}}});
        return placeIn(static_cast<int>(shelves.size()) - 1);
    }
    // A shelf that nothing is on any more may take rectangles of another height, up to its own.
    for (int index = 0; index < static_cast<int>(shelves.size()); ++index) {
        Shelf& shelf = shelves[index];
        if (shelf.placed == 0 && shelf.room >= height) {
            shelf.height = height;
            return placeIn(index);
        }
    }
    return {};
}

void PagePacker::Give(const Place& place) {
    Sheet& sheet = pages[place.page];
    Shelf& shelf = sheet.shelves[place.shelf];
    const Span given{place.corner.x, place.size.x};
    auto after = std::ranges::find_if(shelf.free, [&](const Span& free) { return free.x > given.x; });
    after = shelf.free.insert(after, given);
    // Joined with the stretches on either side that it touches.
    if (const auto next = after + 1; next != shelf.free.end() && after->x + after->width == next->x) {
        after->width += next->width;
        shelf.free.erase(next);
    }
    if (after != shelf.free.begin()) {
        if (const auto before = after - 1; before->x + before->width == after->x) {
            before->width += after->width;
            shelf.free.erase(after);
        }
    }
    --shelf.placed;
    --sheet.placed;
    sheet.area -= int64_t{place.size.x} * place.size.y;
    // Empty shelves at the bottom of the page go, so that a page that empties starts afresh.
    while (!sheet.shelves.empty() && sheet.shelves.back().placed == 0) sheet.shelves.pop_back();
}

}  // namespace glintrove
