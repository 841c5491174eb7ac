// The columns of the side table and their cells.
#include "commands/columns.h"

#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using P = ColumnProperty;
using R = ResultCode;

class Columns : public CalendarTest {
protected:
    Columns() { Call(Cmd::AddColumn, 3, 80, u"Cost", u"in euros", 9); }

    // The old text makes sure that an empty result was written by the command and not merely left
    // in the variable.
    Text Cell(int32_t column, int32_t row) {
        Text text = u"stale";
        Call(Cmd::GetColumnCell, column, row, &text);
        return text;
    }
};

TEST_F(Columns, TheFirstOneStays) {
    // Of these ids only -5 is accepted. Negative ids are allowed, but -1 belongs to the first
    // column, 0 is no id, and 3 is taken.
    for (const int32_t id : {0, -1, 3, -5}) Call(Cmd::AddColumn, id, 40);
    for (const int32_t id : {-1, 4, 3}) Call(Cmd::RemoveColumn, id);
    EXPECT_EQ(TakeFailures(),
              (std::vector{R::BadId, R::BadId, R::DuplicateColumn, R::FirstColumnStays, R::NoSuchColumn}));
    Reals ids;
    Call(Cmd::GetColumnIds, &ids);
    EXPECT_EQ(ids, (Reals{-1, -5}));
    // As an id for removal, 0 means every column except the first, so -5 goes and -1 stays.
    EXPECT_EQ(Call(Cmd::RemoveColumn, 0), R::Ok);
    Call(Cmd::GetColumnIds, &ids);
    EXPECT_EQ(ids, Reals{-1});
}

TEST_F(Columns, PropertiesIgnoreWhatTheyDoNotAccept) {
    const std::tuple<ColumnProperty, int32_t, int32_t> kWrittenAndRead[] = {
        {P::Width, 4, 80},         {P::Width, 5, 5},       {P::CellAlign, 5, 1},
        {P::TitleAlign, 4, 4},     {P::TitleAlign, 0, 4},  {P::Visible, 2, 0},
        {P::MinimumWidth, -3, -3}, {P::SecondTitle, 1, 0}, {P{11}, 1, 0}};
    // The cases share column 3, so their order matters. Width 4 is refused and leaves the initial
    // 80, while 5 is the smallest accepted. TitleAlign 0 is refused and leaves the 4 written just
    // before.
    for (const auto& [property, written, expected] : kWrittenAndRead) {
        int32_t number = -7;
        Text text;
        // The answer is Ok even for a refused value or the unknown property 11; only reading back
        // shows what was stored.
        EXPECT_EQ(Call(Cmd::SetColumnProperty, 3, property, written, u"New"), R::Ok);
        Call(Cmd::GetColumnProperty, 3, property, &number, &text);
        // The -7 must be overwritten in every case: properties without a number, and unknown ones,
        // read as 0.
        EXPECT_EQ(number, expected) << ToNumber(property) << " = " << written;
        EXPECT_EQ(text, property == P::SecondTitle ? u"New" : u"");
    }
    EXPECT_EQ(Call(Cmd::SetColumnProperty, 0), R::NoSuchColumn);
}

TEST_F(Columns, TheFirstOneKeepsCellTextsOnlyWhileItShowsThem) {
    // The column shows the row texts at this point, so the write is accepted but not kept. Row 1
    // still reads empty after the setting is switched off.
    EXPECT_EQ(Call(Cmd::SetColumnCell, kFirstColumnId, 1, u"Dropped"), R::Ok);
    Call(Cmd::SetColumnProperty, kFirstColumnId, P::UseRowText, false);
    Call(Cmd::SetColumnCell, kFirstColumnId, 2, u"Kept");
    EXPECT_EQ(Cell(kFirstColumnId, 1), u"");
    EXPECT_EQ(Cell(kFirstColumnId, 2), u"Kept");
    Call(Cmd::SetColumnProperty, kFirstColumnId, P::UseRowText, true);
    EXPECT_EQ(Cell(kFirstColumnId, 2), u"");
}

TEST_F(Columns, CellsTravelAsParallelArrays) {
    Call(Cmd::SetColumnCell, 3, 20, u"Old");
    // Row 20 already has a cell, so it is overwritten in its place, here with an empty text, and
    // row 10 is appended. That is why the rows are read back as 20, 10.
    EXPECT_EQ(Call(Cmd::SetColumnCells, 3, Longs{10, 20}, Texts{u"Ten", u""}), R::Ok);
    // Two rows with one text are refused as a whole: row 10 keeps its text and row 30 never
    // appears. Two empty arrays get the same code although their sizes agree.
    Call(Cmd::SetColumnCells, 3, Longs{10, 30}, Texts{u"Short"});
    Call(Cmd::SetColumnCells, 3, Longs{}, Texts{});
    Call(Cmd::SetColumnCells, kFirstColumnId, Longs{1}, Texts{u"First"});
    EXPECT_EQ(TakeFailures(), (std::vector{R::ArraySizesDiffer, R::ArraySizesDiffer, R::NoSuchColumn}));
    Longs rows;
    Texts texts;
    Call(Cmd::GetColumnCells, 3, &rows, &texts);
    EXPECT_EQ(rows, (Longs{20, 10}));
    EXPECT_EQ(texts, (Texts{u"", u"Ten"}));

    Call(Cmd::ClearColumnCells, 3);
    Call(Cmd::SetColumnCell, 3, 10, u"Again");
    EXPECT_EQ(Cell(3, 10), u"Again");
    EXPECT_EQ(Cell(3, 20), u"");
}

TEST_F(Columns, ACellsPictureMustExist) {
    // Picture 99 is missing in this call and the next. The first column is turned down before the
    // picture is looked at, whereas for the unknown column 4 the picture is checked first.
    EXPECT_EQ(Call(Cmd::SetColumnCellPicture, kFirstColumnId, 1, 99), R::NoSuchColumn);
    EXPECT_EQ(Call(Cmd::SetColumnCellPicture, 4, 1, 99), R::NoSuchPicture);
    EXPECT_EQ(Call(Cmd::SetColumnCellPicture, 4, 1, kPictureCheck), R::NoSuchColumn);
    // The check mark needs no AddPicture beforehand. Setting an icon creates the missing cell and
    // stores the id in the same field as a picture.
    EXPECT_EQ(Call(Cmd::SetColumnCellIcon, 3, 1, kPictureCheck), R::Ok);
    EXPECT_EQ(ColumnFindCell(Record().columns[1], 1)->pictureId, kPictureCheck);
}

}  // namespace
}  // namespace velto::test
