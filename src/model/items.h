// How colours and styles reach the users, columns, cells, marked days and highlights that a command names.
#pragma once

#include "model/area.h"

namespace velto {

template <class Item>
struct ItemKind;

template <>
struct ItemKind<AreaUser> {
    static constexpr ResultCode kMissing = ResultCode::NoSuchUser;
    static DynArray<AreaUser>& List(CalendarArea& area) { return area.users.all; }
};

template <>
struct ItemKind<AreaColumn> {
    static constexpr ResultCode kMissing = ResultCode::NoSuchColumn;
    static DynArray<AreaColumn>& List(CalendarArea& area) { return area.columns; }
};

template <>
struct ItemKind<MarkedDay> {
    static constexpr ResultCode kMissing = ResultCode::NoSuchMarkedDay;
    static DynArray<MarkedDay>& List(CalendarArea& area) { return area.markedDays; }
};

// The users' own highlights cannot be named.
template <>
struct ItemKind<TimeHighlight> {
    static constexpr ResultCode kMissing = ResultCode::NoSuchTimeHighlight;
    static DynArray<TimeHighlight>& List(CalendarArea& area) { return area.highlights; }
};

template <class Item, class Action>
ResultCode ForItem(CalendarArea& area, int32_t id, Action action) {
    Item* item = nullptr;
    if constexpr (std::is_same_v<Item, AreaUser>) {
        item = UserFind(area, id);
    } else {
        item = ArrayFindById(ItemKind<Item>::List(area), id);
    }
    if (!item) return ItemKind<Item>::kMissing;
    action(*item);
    return ResultCode::Ok;
}

// Id 0 stands for every item of the kind.
template <class Item, class Action>
ResultCode ForEachItem(CalendarArea& area, int32_t id, Action action) {
    if (id != 0) return ForItem<Item>(area, id, action);
    std::ranges::for_each(ItemKind<Item>::List(area), action);
    return ResultCode::Ok;
}

// Makes the cell if need be.
template <class Action>
ResultCode ForCell(CalendarArea& area, int32_t columnId, int32_t row, Action action) {
    AreaColumn* column = AreaFindColumn(area, columnId);
    if (!column) return ResultCode::NoSuchColumn;
    ColumnCell* cell = ColumnFindOrAddCell(*column, row);
    if (!cell) return ResultCode::NoSuchCell;
    action(*cell);
    return ResultCode::Ok;
}

}  // namespace velto
