#pragma once

#include <deque>
#include <map>

#include "engine/scene/template.h"
#include "ui/nodes/table_view_cell.h"
#include "ui/tableview/index_range.h"
#include "ui/tableview/table_view_data_source.h"

namespace glintrove {

class Image;
class ScrollView;

/// Where a released list comes to rest: the viewport's place that a cell lines up with.
enum class SnapMode { None, Middle, TopOrLeft, BottomOrRight };

/// A recycling list on the object of a `ScrollView`. Only the cells in sight exist; each is placed straight from the
/// summed extents before it, so a frame costs the same whatever the length of the list.
///
/// Positions run along the scrolling axis, from 0 at the top or left of the content.
class TableViewBase : public Component {
public:
    Insets padding;
    /// Between columns and between rows.
    Vec2 spacing;
    SnapMode snapMode = SnapMode::None;
    /// In a horizontal snapping view, a short quick drag moves by one item.
    bool useFastSwipe = true;
    /// Optional; it shows only while the list moves.
    Ref<Image> scrollBar;
    /// Raised with a cell's index as the cell comes into sight and as it goes.
    Event<int, bool> onCellVisibilityChanged;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    /// After the scroll view has moved.
    int UpdateOrder() const override { return 1; }
    /// The cells go back too; they are loaded again in the next showing.
    void OnDespawned() override;

    /// The view reloads in its next frame, and keeps trying until there are cells.
    template <class Source>
    void SetDataSource(Source* source) {
        UseDataSource(source, source);
    }
    void SetDataSource(std::nullptr_t) { UseDataSource(nullptr, nullptr); }

    /// Asks the data source for everything again. The list stays where it is, as far as it still reaches.
    void ReloadData();
    void RecalculateVisibleCellsFromScratch();
    void NotifyCellDimensionsChanged(int index);

    /// Takes the longest-stored cell of that identifier out of the reuse store; null when there is none.
    TableViewCell* GetReusableCell(const std::string& identifier);
    /// Null unless the cell is in sight.
    TableViewCell* GetCellAtIndex(int index) const;
    IndexRange VisibleCellRange() const { return visibleCellRange; }
    int CurrentScreen() const { return visibleCellRange.from; }
    bool IsEmpty() const { return cellSizes.empty(); }
    Object& Content() const;

    float ScrollPosition() const;
    /// Jumps there and ends any glide.
    void SetScroll(float position);
    /// The largest scroll position.
    float ScrollableLength() const;
    /// Where the cell ends; with `above`, where the spacing before it begins.
    float GetScrollForIndex(int index, bool above) const;
    /// The first cell that ends at or after a position, which is counted without the padding. 0 in an empty list.
    int FindCellIndexAt(float position) const;

    /// Glides to a position, cut to a whole number within reach, unless it is there already.
    void SetScrollTo(float position);
    /// Glides until the cell's far edge is in the middle.
    void ScrollToItemWithIndex(int index);
    void EnsureCellItemVisible(int index);
    /// Glides to the cell that would be at the snapping place after moving on by `shift`.
    void SnapToClosestItem(float shift);
    /// Glide one item on or back from where the last drag began.
    void NextScreenCommand();
    void PrevScreenCommand();
    bool IsLerping() const { return isLerping; }

protected:
    enum Axis { X, Y };

    explicit TableViewBase(Axis axis) : axis(axis) {}

    virtual int CellsPerLine() const { return 1; }
    virtual Vec2 GetSizeForCell(int index);
    /// The room before the first cell.
    virtual float LeadingPadding() const;

    Vec2 ViewportSize() const;
    /// From the start of the first cell to the end of the last.
    float CellsLength() const { return cellEnds.empty() ? 0 : cellEnds.back(); }

private:
    enum class CellRange { FirstCell, LastCell };

    void UseDataSource(ITableViewDataSource* source, const Tracked* owner);
    void SumExtentsFrom(int index);
    IndexRange CalculateCurrentVisibleCellRange() const;
    void RefreshVisibleCells();
    void AddCell(CellRange end);
    void HideCell(CellRange end);
    void PlaceCell(int index, Object& cell) const;
    void ClearAllCells();

    /// Turns a position or speed of the content into one of the scrolling.
    float Along(Vec2 contentMotion) const;
    void MoveTo(float position);
    void GlideTo(float position);
    void Glide();
    void FollowDrag();
    void OnBeginDrag();
    void OnEndDrag();
    void FadeScrollBar();
    int CellCount() const { return static_cast<int>(cellSizes.size()); }

    const Axis axis;
    Ref<ScrollView> scrollView;
    ITableViewDataSource* dataSource = nullptr;
    Ref<const Tracked> dataSourceOwner;
    bool requiresReload = false;

    std::vector<Vec2> cellSizes;
    /// For each cell, the distance from the start of the first cell to the end of its line.
    std::vector<float> cellEnds;
    IndexRange visibleCellRange;
    std::deque<Ref<TableViewCell>> visibleCells;
    Ref<Object> reusableCellContainer;
    std::map<std::string, std::deque<Ref<TableViewCell>>> reusableCells;

    bool isLerping = false;
    float lerpTargetPosition = 0;
    bool isDragging = false;
    int dragFrames = 0;
    float startDragPosition = 0;
    int currentSnapItemIndex = 0;
    float lastScrollPosition = 0;
    bool isScrollBarVisible = false;
};

/// The size that a template's view gives its root. It is measured once.
Vec2 TemplateSize(const Template<>& source);

}  // namespace glintrove
