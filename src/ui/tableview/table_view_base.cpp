/*
 * Keeps cells only for the part of a list that is in the viewport. A reload asks the data source
 * for the count and sizes and sums them into `cellEnds`. The scroll position is looked up in those
 * sums to get the wanted range, and cells are added or hidden at either end until the shown range
 * matches it. Hidden cells with an identifier wait under an inactive container until the data
 * source takes them back. `visibleCells` runs parallel to `visibleCellRange`, so both must change
 * together.
 */
#include "ui/tableview/table_view_base.h"

#include <algorithm>

#include "core/pool_helper.h"
#include "engine/widgets/scroll_view.h"

namespace glintrove {

Vec2 TemplateSize(const Template<>& source) {
    struct Measured {
        std::map<std::shared_ptr<Recipe>, Vec2> sizes;
    };
    // Keyed by recipe, so templates that share one are composed and measured a single time between
    // them.
    const auto [entry, isNew] = Shared<Measured>().sizes.try_emplace(source.GetRecipe());
    if (isNew) entry->second = source.Compose()->sizeDelta;
    return entry->second;
}

void TableViewBase::Awake() {
    scrollView = Get<ScrollView>();
    reusableCellContainer = &Object::Create("ReusableCells", &GetObject());
    reusableCellContainer->SetActive(false);
}

void TableViewBase::Update() {
    // Reloading comes first, so that the drag and the glide work with the new extents.
    if (requiresReload) ReloadData();
    FollowDrag();
    if (isLerping) Glide();
}

void TableViewBase::LateUpdate() {
    // While a reload is pending, the stored extents may belong to an earlier source, so no cells
    // are fetched by them.
    if (!requiresReload) RefreshVisibleCells();
    if (scrollBar) FadeScrollBar();
}

void TableViewBase::OnDespawned() {
    ClearAllCells();
    isLerping = false;
    requiresReload = true;
}

void TableViewBase::UseDataSource(ITableViewDataSource* source, const Tracked* owner) {
    dataSource = source;
    dataSourceOwner = owner;
    requiresReload = true;
}

void TableViewBase::ReloadData() {
    ClearAllCells();
    // Without an owner the source is not asked at all, and a negative count is taken as 0.
    const int count = dataSourceOwner ? std::max(dataSource->GetNumberOfCellsForTableView(*this), 0) : 0;
    cellSizes.resize(count);
    cellEnds.resize(count);
    for (int i = 0; i < count; ++i) cellSizes[i] = GetSizeForCell(i);
    SumExtentsFrom(0);
    // A count of 0 leaves the flag as it was: a pending reload is tried again in the next frame,
    // but a direct call does not start such retries.
    if (count > 0) requiresReload = false;
    // The content may have become shorter, so the old position is clamped to the new reach before
    // the range is taken from it.
    MoveTo(ScrollPosition());
    RefreshVisibleCells();
}

void TableViewBase::RecalculateVisibleCellsFromScratch() {
    ClearAllCells();
    RefreshVisibleCells();
}

void TableViewBase::NotifyCellDimensionsChanged(int index) {
    if (!dataSourceOwner || index < 0 || index >= CellCount()) return;
    cellSizes[index] = GetSizeForCell(index);
    SumExtentsFrom(index);
    // Cells before `index` are placed again too, because a leading padding that depends on the
    // total length can shift them.
    for (int i = visibleCellRange.from; i < visibleCellRange.End(); ++i) {
        if (const TableViewCell* cell = GetCellAtIndex(i)) PlaceCell(i, cell->GetObject());
    }
}

TableViewCell* TableViewBase::GetReusableCell(const std::string& identifier) {
    auto& stored = reusableCells[identifier];
    if (stored.empty()) return nullptr;
    TableViewCell* cell = stored.front();
    stored.pop_front();
    return cell;
}

TableViewCell* TableViewBase::GetCellAtIndex(int index) const {
    return visibleCellRange.Contains(index) ? visibleCells[index - visibleCellRange.from].Get() : nullptr;
}

Object& TableViewBase::Content() const {
    return *scrollView->content;
}

float TableViewBase::GetScrollForIndex(int index, bool above) const {
    if (IsEmpty()) return 0;
    index = std::clamp(index, 0, CellCount() - 1);
    // With three cells per line, index 7 is in the line that starts at 6, so `above` gives the end
    // of cell 5.
    const int lineStart = index - index % CellsPerLine();
    if (!above) return LeadingPadding() + cellEnds[index];
    return LeadingPadding() + (lineStart > 0 ? cellEnds[lineStart - 1] : 0);
}

int TableViewBase::FindCellIndexAt(float position) const {
    if (IsEmpty()) return 0;
    // The last cell is left out of the search, so a position past the end gives the last index and
    // not one beyond it. With ends of 100, 210 and 320, position 150 gives 1 and 400 gives 2.
    return static_cast<int>(std::lower_bound(cellEnds.begin(), cellEnds.end() - 1, position) - cellEnds.begin());
}

Vec2 TableViewBase::GetSizeForCell(int index) {
    return dataSource->GetSizeForCellInTableView(*this, index);
}

float TableViewBase::LeadingPadding() const {
    return axis == X ? padding.left : padding.top;
}

Vec2 TableViewBase::ViewportSize() const {
    return GetObject().Size();
}

void TableViewBase::SumExtentsFrom(int index) {
    const int perLine = CellsPerLine();
    for (int i = index; i < CellCount(); ++i) {
        // The negative start cancels the spacing added for the first line: sizes of 100 with
        // spacing 10 end at 100, 210 and 320. Later cells of a line repeat the end set by its
        // first.
        const float before = i == 0 ? -spacing[axis] : cellEnds[i - 1];
        cellEnds[i] = i % perLine == 0 ? before + spacing[axis] + cellSizes[i][axis] : before;
    }
    Vec2 size = ViewportSize();
    size[axis] = std::max(size[axis], LeadingPadding() + CellsLength() + (axis == X ? padding.right : padding.bottom));
    Content().SetSize(size);
}

IndexRange TableViewBase::CalculateCurrentVisibleCellRange() const {
    if (IsEmpty()) return {};
    const int perLine = CellsPerLine();
    const float start = ScrollPosition() - LeadingPadding();
    // Both ends are rounded to whole lines. With 8 cells, three per line, a position past the end
    // finds cell 7; the range then starts at 6, and its end is cut from 9 to 8.
    const int first = FindCellIndexAt(start) / perLine * perLine;
    const int end = std::min((FindCellIndexAt(start + ViewportSize()[axis]) / perLine + 1) * perLine, CellCount());
    return {first, end - first};
}

void TableViewBase::RefreshVisibleCells() {
    if (!dataSourceOwner) return;
    const IndexRange wanted = CalculateCurrentVisibleCellRange();
    IndexRange& shown = visibleCellRange;
    // Without an overlap, stepping would load the cells in between, so the range restarts at its
    // new place. Otherwise hiding comes before adding, which lets released cells be reused at
    // once: going from 10–14 to 12–16 hides 10 and 11, then adds 15 and 16.
    if (wanted.from >= shown.End() || wanted.End() <= shown.from) {
        ClearAllCells();
        shown.from = wanted.from;
    }
    while (shown.from < wanted.from) HideCell(CellRange::FirstCell);
    while (shown.End() > wanted.End()) HideCell(CellRange::LastCell);
    while (shown.from > wanted.from) AddCell(CellRange::FirstCell);
    while (shown.End() < wanted.End()) AddCell(CellRange::LastCell);
}

void TableViewBase::AddCell(CellRange end) {
    const int index = end == CellRange::FirstCell ? visibleCellRange.from - 1 : visibleCellRange.End();
    TableViewCell& cell = dataSource->GetCellForIndexInTableView(*this, index);
    Object& object = cell.GetObject();
    if (object.Parent() != &Content()) object.SetParent(&Content());
    PlaceCell(index, object);
    if (end == CellRange::FirstCell) {
        object.SetAsFirstSibling();
        visibleCells.emplace_front(&cell);
        --visibleCellRange.from;
    } else {
        visibleCells.emplace_back(&cell);
    }
    ++visibleCellRange.count;
    // Raised after the range and the deque have grown, so a listener can already get the cell by
    // its index.
    onCellVisibilityChanged(index, true);
}

void TableViewBase::HideCell(CellRange end) {
    const int index = end == CellRange::FirstCell ? visibleCellRange.from : visibleCellRange.Last();
    // Taken before the pop, after which the index no longer leads to it.
    TableViewCell* cell = GetCellAtIndex(index);
    if (end == CellRange::FirstCell) {
        visibleCells.pop_front();
        ++visibleCellRange.from;
    } else {
        visibleCells.pop_back();
    }
    --visibleCellRange.count;

    // Without an identifier the cell could not be told apart in the reuse store, so it goes back
    // to the pool.
    if (cell && cell->ReuseIdentifier().empty()) {
        PoolHelper::QuickDespawn(PoolType::UI, &cell->GetObject());
    } else if (cell) {
        reusableCells[cell->ReuseIdentifier()].emplace_back(cell);
        cell->GetObject().SetParent(reusableCellContainer);
    }
    onCellVisibilityChanged(index, false);
}

void TableViewBase::PlaceCell(int index, Object& cell) const {
    const Vec2 size = cellSizes[index];
    const int across = 1 - axis;
    const int perLine = CellsPerLine();
    // Counted in cells from the middle of the line: -1, 0 and 1 for three per line, -0.5 and 0.5
    // for two.
    const float placeInLine = static_cast<float>(index % perLine) - static_cast<float>(perLine - 1) / 2;

    // From the content's top left corner, y down. Each line is centred between the paddings.
    Vec2 centre = (ViewportSize() + Vec2(padding.left - padding.right, padding.top - padding.bottom)) / 2.0F;
    centre[across] += placeInLine * (size[across] + spacing[across]);
    centre[axis] = LeadingPadding() + cellEnds[index] - size[axis] / 2;

    cell.anchorMin = cell.anchorMax = TOP_LEFT;
    cell.sizeDelta = size;
    // The anchored position is that of the pivot and runs upwards, hence the negated y and the
    // shift for a pivot away from the centre.
    cell.anchoredPosition = Vec2(centre.x, -centre.y) + (cell.pivot - CENTRE) * size;
}

void TableViewBase::ClearAllCells() {
    while (visibleCellRange.count > 0) HideCell(CellRange::FirstCell);
    visibleCellRange = {};
}

}  // namespace glintrove
