#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace glintrove {

/// Packs rectangles into square pages, in shelves, and takes them back. The display keeps its copies of small
/// pictures so: a frame of icons and text then needs a handful of draws rather than one for each picture.
class PagePacker {
public:
    /// Shelves are this much taller than their rectangles at most, so that a shelf is shared by rectangles of about
    /// its height.
    static constexpr int SHELF_STEP = 8;
    /// Of the shelf that a rectangle this high opens.
    static constexpr int ShelfHeight(int height) { return (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP; }

    /// A rectangle in a page, given back when it goes.
    class Place {
    public:
        Place() = default;
        Place(Place&& other) noexcept { *this = std::move(other); }
        Place& operator=(Place&& other) noexcept;
        ~Place();

        explicit operator bool() const { return packer != nullptr; }
        int Page() const { return page; }
        /// Of the top left corner, in pixels from the page's top left.
        glm::ivec2 Corner() const { return corner; }

    private:
        friend PagePacker;
        PagePacker* packer = nullptr;
        int page = 0, shelf = 0;
        glm::ivec2 corner{}, size{};
    };

    explicit PagePacker(int pageSide) : side(pageSide) {}
    PagePacker(const PagePacker&) = delete;
    PagePacker& operator=(const PagePacker&) = delete;

    int PageSide() const { return side; }
    /// Empty when `size` is larger than a page. Opens a page when none has room; never uses page `avoided`.
    Place Take(glm::ivec2 size, int avoided = -1);
    /// Pages are counted from 0; one that has held places may be empty again.
    int PageCount() const { return static_cast<int>(pages.size()); }
    bool IsEmpty(int page) const { return pages[page].placed == 0; }
    /// How many of its pixels its places cover.
    int64_t UsedArea(int page) const { return pages[page].area; }

private:
    struct Span {
        int x = 0, width = 0;
    };
    struct Shelf {
        /// `height` is that of the rectangles that it takes; `room` is how much of the page it holds.
        int y = 0, height = 0, room = 0;
        /// The free stretches, left to right, none touching another.
        std::vector<Span> free;
        int placed = 0;
    };
    struct Sheet {
        std::vector<Shelf> shelves;
        int placed = 0;
        int64_t area = 0;
    };

    enum class Fit { Close, Loose };
    Place TakeOn(int page, glm::ivec2 size, int height, Fit fit);
    void Give(const Place& place);

    int side;
    std::vector<Sheet> pages;
};

}  // namespace glintrove
