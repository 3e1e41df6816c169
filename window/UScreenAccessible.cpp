/*
 * Makes a screen that draws its own menu and board readable by assistive technology through Qt's
 * accessibility classes. A root interface stands for the widget; under it hang menu options, or in
 * a game a table of cells followed by counters. These parts hold a key rather than data and look
 * the screen up on each call, so their answers follow its present state. Parts are made on first
 * use, registered with Qt and kept by key until the root goes. ScreenChanged takes a snapshot,
 * compares it with the previous one and sends events for the differences.
 */
#include "UScreenAccessible.h"

#include "UScreenView.h"
#include "UBoardRule.h"
#include "UCore.h"
#include "UBoardView.h"
#include "UMenuLayout.h"
#include "UMenuStepper.h"
#include "UMenuSwitch.h"
#include "UDrawBox.h"
#include "UOption.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

// What the reader says is translated in one context; the tables mark their
// words with QT_TRANSLATE_NOOP and are translated when read.
struct ScreenReader {
    // Gives the struct a static tr() whose context is the string here. The QT_TRANSLATE_NOOP
    // entries must name the same context, or a lookup finds no translation and the English source
    // text is spoken.
    Q_DECLARE_TR_FUNCTIONS(ScreenReader)
};

namespace {

// The menu's options by the words their pictures show, and how each value reads.
// The steppers and switches are one class each, told apart by the picture of
// their layout entry (the tables' addresses differ between files).
struct TOptionName {
    // Matched by its text in NameOf, so it must not be null.
    const char *Picture;
    const char *Name;
    QAccessible::Role Role;
    // A plain function pointer; the table's lambdas capture nothing, which is what lets them
    // convert to it.
    QString (*Value)(const TOption &);
};

QString YesNo(bool on) { return on ? ScreenReader::tr("yes") : ScreenReader::tr("no"); }

// The array size must equal the number of rows: a missing row would be filled with null pointers,
// and NameOf would build a string_view from null. Width and Height are spoken as two less than the
// option holds, so a stored 12 reads as 10.
const std::array<TOptionName, 11> OptionNames{{
    {MenuLayout::GameMode.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Game mode"), QAccessible::ComboBox,
     [](const TOption &o) { return o.Limited() ? ScreenReader::tr("limited") : ScreenReader::tr("endless"); }},
    {MenuLayout::Speed.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Speed"), QAccessible::SpinBox,
     [](const TOption &o) { return QString::number(o.Speed()); }},
    {MenuLayout::Level.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Level"), QAccessible::SpinBox,
     [](const TOption &o) { return QString::number(o.Level()); }},
    {MenuLayout::Rotate.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Rotate"), QAccessible::ComboBox,
     [](const TOption &o) { return o.RotateLeft() ? ScreenReader::tr("left") : ScreenReader::tr("right"); }},
    {MenuLayout::Figures.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Figures"), QAccessible::SpinBox,
     [](const TOption &o) { return QString::number(o.FigureLimit()); }},
    {MenuLayout::Skill.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Skill"), QAccessible::SpinBox,
     [](const TOption &o) { return QString::number(o.Skill()); }},
    {MenuLayout::Next.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Next choices"), QAccessible::SpinBox,
     [](const TOption &o) { return QString::number(o.NextCount()); }},
    {MenuLayout::Width.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Width"), QAccessible::SpinBox,
     [](const TOption &o) { return QString::number(o.Width() - 2); }},
    {MenuLayout::Height.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Height"), QAccessible::SpinBox,
     [](const TOption &o) { return QString::number(o.Height() - 2); }},
    {MenuLayout::Invisible.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Invisible blocks"), QAccessible::CheckBox,
     [](const TOption &o) { return YesNo(o.Invisible()); }},
    {MenuLayout::LevelChange.Picture, QT_TRANSLATE_NOOP("ScreenReader", "Level up on clear"), QAccessible::CheckBox,
     [](const TOption &o) { return YesNo(o.LevelChange()); }},
}};

// Finds the spoken entry of a drawn item, or null when the item is neither a stepper nor a switch
// or its picture is not in the table. Callers also use the null result as the test for whether an
// item is an option at all.
const TOptionName *NameOf(const TDrawSimple &item)
{
    const char *picture = nullptr;
    if (const auto *stepper = dynamic_cast<const TMenuStepper *>(&item))
        picture = stepper->Layout.Picture;
    else if (const auto *option = dynamic_cast<const TMenuSwitch *>(&item))
        picture = option->Layout.Picture;
    else
        return nullptr;
    // Wrapping one side in a string_view makes this compare characters; comparing the two pointers
    // would miss equal texts stored at different addresses.
    for (const TOptionName &name : OptionNames)
        if (std::string_view(name.Picture) == picture)
            return &name;
    return nullptr;
}

// The counters as the notes beside the board label them.
enum class TCounter { Score, Rows, FiguresLeft };
// The order here is the order in which Keys lists the counters as children.
const std::array<std::pair<TCounter, const char *>, 3> CounterNames{{
    {TCounter::Score, QT_TRANSLATE_NOOP("ScreenReader", "Score")},
    {TCounter::Rows, QT_TRANSLATE_NOOP("ScreenReader", "Rows")},
    {TCounter::FiguresLeft, QT_TRANSLATE_NOOP("ScreenReader", "Figures left")},
}};

// Figures left is derived rather than stored: a limit of 50 with 12 used gives 38. The number has
// meaning just in a limited game, so Keys leaves that counter out otherwise.
int CounterValue(const TCore &core, TCounter counter)
{
    const TGameSettings &settings = core.Settings();
    const TCounters &counters = core.Counters();
    switch (counter) {
    case TCounter::Score: return counters.Score;
    case TCounter::Rows: return counters.Rows;
    case TCounter::FiguresLeft: return settings.FigureLimit - counters.FiguresUsed;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new counter lacks a case.
    return 0;
}

// Searches the items by type and returns the first board view, or null if there is none. The box
// keeps ownership, so the pointer is fetched again for each use instead of being stored.
TBoardView *BoardOf(const TDrawBox &box)
{
    for (const auto &item : box.Items)
        if (auto *cell = dynamic_cast<TBoardView *>(item.get()))
            return cell;
    return nullptr;
}

QString MoveWords(const TTurn &turn)
{
    // A reach step counts the figure's own place as step 1.
    switch (turn.Kind) {
    // A Step of 4 is therefore spoken as "move right 3".
    case TTurnKind::Right: return ScreenReader::tr("move right %1").arg(turn.Step - 1);
    case TTurnKind::Left: return ScreenReader::tr("move left %1").arg(turn.Step - 1);
    case TTurnKind::Fall: return ScreenReader::tr("fall %1").arg(turn.Step - 1);
    // Turn and Drop have no distance to speak, so Step is ignored for them.
    case TTurnKind::Turn: return ScreenReader::tr("turn");
    case TTurnKind::Drop: return ScreenReader::tr("drop");
    }
    return {};
}

// The things on the screen that assistive technology reads.
enum class TPartKind { Option, Board, Counter, Cell };

// Children are keyed so that the same thing keeps the same interface while
// the screen stays the same: an option by its place in the screen's item list,
// a counter by which it is, a cell by its row and column on the board.
struct TPartKey {
    // Declared first, so it is compared first and keys of different kinds stay distinct even when
    // their numbers agree.
    TPartKind Kind;
    int Index = 0;  // the option's item, the counter, the cell's row
    int Column = 0; // the cell's column
    // Supplies the ordering std::map needs and compares the fields from top to bottom. Without
    // Column in the comparison, the cells of one row would share a single interface.
    auto operator<=>(const TPartKey &) const = default;
};

TPartKey OptionKey(std::size_t item) { return {TPartKind::Option, static_cast<int>(item)}; }
constexpr TPartKey BoardKey{TPartKind::Board};
// The enum value is stored as the index, and TCounterAccessible::Counter casts it back.
TPartKey CounterKey(TCounter counter) { return {TPartKind::Counter, static_cast<int>(counter)}; }
TPartKey CellKey(int row, int column) { return {TPartKind::Cell, row, column}; }

class TScreenAccessible;

// The parts share the root's reading of the screen.
class TPartAccessible : public QAccessibleInterface {
public:
    // The root is held by reference, so a part must not outlive it; the root's destructor sees to
    // that.
    TPartAccessible(TScreenAccessible &root, TPartKey key) : root(root), key(key) {}
    // No QObject stands behind a part, so Qt cannot find it by object. It has to be registered by
    // hand and found again by its id.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    // The defaults from here describe a leaf without children; the board overrides those it needs.
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QWindow *window() const override;

protected:
    TScreenAccessible &root;
    TPartKey key;
};

class TScreenAccessible : public QAccessibleWidget {
public:
    // The view is kept under its own type as well, because the base class knows it just as a
    // widget and the parts need its screen and zoom.
    explicit TScreenAccessible(TScreenView *view) : QAccessibleWidget(view, QAccessible::Client, "Plenko"), view(*view)
    {
    }
    // The parts refer to this root, so they are deleted with it. They are deleted through Qt by id
    // since Qt holds the registrations.
    ~TScreenAccessible() override
    {
        for (const auto &[key, id] : parts)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The screen, read only through what it shows the window.
    const TDrawBox *Box() const { return view.Screen; }
    TScreenView &View() const { return view; }

    // The keys of the children now shown, in order.
    std::vector<TPartKey> Keys() const
    {
        // Built afresh on each call, so childCount, child and indexOfChild follow the screen
        // without a cache that could go stale. A page that is neither menu nor game, or a game
        // without a core, gives an empty list.
        std::vector<TPartKey> keys;
        const TDrawBox *box = Box();
        if (!box)
            return keys;
        if (box->Page() == TPage::Menu) {
            for (std::size_t i = 0; i < box->Items.size(); ++i) {
                TDrawSimple &item = *box->Items[i];
                // An option needs a spoken name, must be visible and must have a rectangle to take
                // focus. The key holds the place in Items, not the place among the children: if
                // items 1 and 3 qualify, child 1 is the item with index 3.
                if (NameOf(item) && item.IsShown() && item.FocusBox())
                    keys.push_back(OptionKey(i));
            }
        } else if (box->Page() == TPage::Game && box->Core()) {
            // The board is child 0, so the score is child 1 and the rows child 2; figures left is
            // child 3 when the game is limited.
            keys.push_back(BoardKey);
            for (const auto &[counter, name] : CounterNames)
                if (counter != TCounter::FiguresLeft || box->Core()->Settings().Limited)
                    keys.push_back(CounterKey(counter));
        }
        return keys;
    }

    QAccessibleInterface *Part(TPartKey key) const;

    int childCount() const override { return static_cast<int>(Keys().size()); }
    QAccessibleInterface *child(int index) const override
    {
        // The list is taken once, so the range check and the lookup work on the same children.
        const std::vector<TPartKey> keys = Keys();
        if (index < 0 || index >= static_cast<int>(keys.size()))
            return nullptr;
        return Part(keys[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<TPartKey> keys = Keys();
        // Comparing pointers works because Part returns the same registered interface for the same
        // key; parts not yet made are created on the way. A cell gives -1, since cells are
        // children of the board and not of the root.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (Part(keys[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override
    {
        // The name depends on the page and on whether the game is over, which is why ScreenChanged
        // sends NameChanged at both transitions.
        if (t == QAccessible::Name) {
            const TDrawBox *box = Box();
            // A box without a core is called the menu whatever its page, and this test must come
            // before the core is dereferenced.
            if (!box || box->Page() == TPage::Menu || !box->Core())
                return ScreenReader::tr("Menu");
            const TCore &core = *box->Core();
            if (!core.IsGameOver())
                return ScreenReader::tr("Game");
            // The end, with the counters it ended on.
            return ScreenReader::tr("Game over, score %1, rows %2")
                .arg(CounterValue(core, TCounter::Score))
                .arg(CounterValue(core, TCounter::Rows));
        }
        return QAccessibleWidget::text(t);
    }

    // A rectangle of the back buffer on the screen, zoom included.
    QRect ScreenRect(int left, int top, int width, int height) const
    {
        // The offset is scaled before it is mapped to the screen, and the size is scaled alike. At
        // zoom 2, left 10, top 20, width 30, height 40 becomes an offset of 20, 40 and a size of
        // 60 by 80.
        const int zoom = view.Zoom();
        return QRect(view.mapToGlobal(QPoint(left * zoom, top * zoom)), QSize(width * zoom, height * zoom));
    }

private:
    TScreenView &view;
    // Filled by Part, which const methods call, hence mutable. Entries stay until the destructor,
    // even while their part is not on the screen, so a part that comes back keeps its id.
    mutable std::map<TPartKey, QAccessible::Id> parts;
};

// Defined after the root class because the conversion to its base, and the call to window(), need
// the complete type.
QAccessibleInterface *TPartAccessible::parent() const { return const_cast<TScreenAccessible *>(&root); }
QWindow *TPartAccessible::window() const { return root.window(); }

class TOptionAccessible : public TPartAccessible, public QAccessibleValueInterface {
public:
    using TPartAccessible::TPartAccessible;
    // Looks the item up by index on each call. A stored pointer would dangle once the item list
    // was rebuilt; here a list that has become too short simply gives null.
    TDrawSimple *Item() const
    {
        const TDrawBox *box = root.Box();
        if (!box || key.Index < 0 || key.Index >= static_cast<int>(box->Items.size()))
            return nullptr;
        return box->Items[static_cast<std::size_t>(key.Index)].get();
    }
    // When this holds, the box, the item and its table entry all exist. The methods below check it
    // before they dereference any of them.
    bool isValid() const override { return Item() && NameOf(*Item()); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const TOptionName &name = *NameOf(*Item());
        if (t == QAccessible::Name)
            return ScreenReader::tr(name.Name);
        // The value is the description too: AT-SPI has no text value for a
        // control that is not a number.
        if (t == QAccessible::Value || t == QAccessible::Description)
            return name.Value(root.Box()->Options());
        return {};
    }
    QAccessible::Role role() const override { return isValid() ? NameOf(*Item())->Role : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        // isValid must come first, as it guarantees the box and item used after it.
        s.focused = isValid() && root.Box()->HasFocus(*Item());
        s.invisible = !isValid() || !Item()->IsShown();
        return s;
    }
    QRect rect() const override
    {
        // An item without a focus box, like an option that is no longer valid, gets an empty
        // rectangle.
        const auto box = isValid() ? Item()->FocusBox() : std::nullopt;
        return box ? root.ScreenRect(box->Left, box->Top, box->Width, box->Height) : QRect();
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the numeric options offer the value interface. For the others a number would be
        // wrong, since currentValue would turn "limited" or "yes" into 0.
        if (type == QAccessible::ValueInterface && role() == QAccessible::SpinBox)
            return static_cast<QAccessibleValueInterface *>(this);
        return nullptr;
    }
    // Parses the spoken text, so the number and the words cannot disagree; empty text from an
    // invalid option gives 0.
    QVariant currentValue() const override { return text(QAccessible::Value).toInt(); }
    // Ignored: options are read through this interface, not changed.
    void setCurrentValue(const QVariant &) override {}
    // An empty QVariant reports no known bound.
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return 1; }
};

class TCounterAccessible : public TPartAccessible, public QAccessibleValueInterface {
public:
    using TPartAccessible::TPartAccessible;
    TCounter Counter() const { return static_cast<TCounter>(key.Index); }
    const TCore *Core() const { return root.Box() ? root.Box()->Core() : nullptr; }
    // Depends on the core alone and not on the page, because the core is all that the value needs.
    bool isValid() const override { return Core() != nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            for (const auto &[counter, name] : CounterNames)
                if (counter == Counter())
                    return ScreenReader::tr(name);
        if ((t == QAccessible::Value || t == QAccessible::Description) && Core())
            return QString::number(CounterValue(*Core(), Counter()));
        // Reached for other kinds of text, and for a value when there is no core.
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Indicator; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    // No position is known for a counter here, so it reports an empty rectangle.
    QRect rect() const override { return {}; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
    }
    QVariant currentValue() const override { return text(QAccessible::Value).toInt(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

class TBoardAccessible;

class TCellAccessible : public TPartAccessible, public QAccessibleTableCellInterface {
public:
    // Row and column count from 0 within the shown part of the board. Adding the place's FirstRow
    // and FirstColumn turns them into the core's coordinates.
    TCellAccessible(TScreenAccessible &root, TPartKey key)
        : TPartAccessible(root, key), row(key.Index), column(key.Column)
    {
    }
    const TBoardView *Board() const { return root.Box() ? BoardOf(*root.Box()) : nullptr; }
    bool isValid() const override
    {
        // A cell made for a larger board stays registered after the board shrinks, so the upper
        // limits are checked on each call. Negative positions need no check, because cellAt
        // refuses them before a cell is made.
        const TBoardView *board = Board();
        return board && root.Box()->Page() == TPage::Game && row < board->Place.Rows && column < board->Place.Columns;
    }
    // Overrides the root as parent: the cell belongs to the table, and table() relies on this too.
    QAccessibleInterface *parent() const override { return root.Part(BoardKey); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const TBoardPlace &place = Board()->Place;
        // The name is what choosing the cell would do, worked out when asked. With FirstColumn 1,
        // the cell in column 0 asks about core column 1.
        if (t == QAccessible::Name)
            return CellAction(*root.Box(), place.FirstColumn + column, place.FirstRow + row);
        // Spoken positions count from 1, so row 0, column 0 reads "row 1, column 1".
        if (t == QAccessible::Description)
            return ScreenReader::tr("row %1, column %2").arg(row + 1).arg(column + 1);
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        if (isValid()) {
            const TDrawCommon::TBoardCursor &cursor = root.Box()->Cursor();
            const TBoardPlace &place = Board()->Place;
            // The cursor is kept in core coordinates, so the cell's own position is shifted before
            // comparing. A hidden cursor focuses no cell, wherever it stands.
            s.focused = cursor.Shown && cursor.Column == place.FirstColumn + column && cursor.Row == place.FirstRow + row;
        }
        return s;
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const TBoardPlace &place = Board()->Place;
        return root.ScreenRect(place.CellLeft(place.FirstColumn + column), place.CellTop(place.FirstRow + row),
                               place.CellWidth, place.CellHeight);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                       : nullptr;
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    int row;
    int column;
};

class TBoardAccessible : public TPartAccessible, public QAccessibleTableInterface {
public:
    using TPartAccessible::TPartAccessible;
    const TBoardView *Board() const { return root.Box() ? BoardOf(*root.Box()) : nullptr; }
    bool isValid() const override { return Board() && root.Box()->Page() == TPage::Game; }
    // Zero rows and columns when the board is not shown make childCount 0 and let cellAt refuse
    // every position.
    int rowCount() const override { return isValid() ? Board()->Place.Rows : 0; }
    int columnCount() const override { return isValid() ? Board()->Place.Columns : 0; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return root.Part(CellKey(row, column));
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        // Children run row by row: with 10 columns, index 23 is row 2, column 3. The check avoids
        // a division by zero, and a negative index leaves a negative row or column that cellAt
        // refuses.
        return columns > 0 ? cellAt(index / columns, index % columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The reverse of child: row 2, column 3 of 10 columns gives 23. An interface that is not a
        // table cell gives -1. The cast is needed because tableCellInterface() is not a const
        // method.
        auto *cell = child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!isValid() || !root.Box()->Cursor().Shown)
            return nullptr;
        const TDrawCommon::TBoardCursor &cursor = root.Box()->Cursor();
        // Goes back from core coordinates to shown ones; a cursor outside the shown part yields
        // null through cellAt.
        return cellAt(cursor.Row - Board()->Place.FirstRow, cursor.Column - Board()->Place.FirstColumn);
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? ScreenReader::tr("Board") : QString(); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const TBoardPlace &place = Board()->Place;
        // Given in back buffer units, since ScreenRect applies the zoom.
        return root.ScreenRect(place.Left, place.Top, place.Columns * place.CellWidth, place.Rows * place.CellHeight);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
    }
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // The table interface demands the selection methods, but nothing here can be selected; the
    // current cell is told by focus.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return ScreenReader::tr("column %1").arg(column + 1); }
    QString rowDescription(int row) const override { return ScreenReader::tr("row %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}
};

// Returns the one interface for a key, making and registering it on first request. Pointer
// comparison in indexOfChild and steady ids for the reader both rest on this.
QAccessibleInterface *TScreenAccessible::Part(TPartKey key) const
{
    const auto found = parts.find(key);
    if (found != parts.end())
        return QAccessible::accessibleInterface(found->second);
    // The parts take a non-const root, while the callers of this method are const.
    auto *self = const_cast<TScreenAccessible *>(this);
    // Qt owns registered interfaces; this root deletes them by id when it goes.
    QAccessibleInterface *part = nullptr;
    switch (key.Kind) {
    case TPartKind::Cell: part = new TCellAccessible(*self, key); break;
    case TPartKind::Board: part = new TBoardAccessible(*self, key); break;
    case TPartKind::Counter: part = new TCounterAccessible(*self, key); break;
    case TPartKind::Option: part = new TOptionAccessible(*self, key); break;
    }
    // The id is remembered rather than the pointer, because lookup and deletion both go through Qt
    // by id.
    parts[key] = QAccessible::registerAccessibleInterface(part);
    return part;
}

QAccessibleInterface *TScreenAccessible::focusChild() const
{
    const TDrawBox *box = Box();
    if (!box)
        return nullptr;
    if (box->Page() == TPage::Menu) {
        // Uses the item's index in Items, the same numbering as Keys, so the focused option is the
        // same interface that child returns.
        for (std::size_t i = 0; i < box->Items.size(); ++i)
            if (box->HasFocus(*box->Items[i]))
                return Part(OptionKey(i));
        return nullptr;
    }
    // The board translates the cursor to a cell, so the result is a grandchild of the root.
    if (box->Page() == TPage::Game && box->Cursor().Shown)
        return Part(BoardKey)->focusChild();
    return nullptr;
}

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    // The cast looks at the object's type at this moment, so a widget still under construction as
    // a base class does not match. Null tells Qt that this factory has nothing for the object.
    if (auto *view = dynamic_cast<TScreenView *>(object))
        return new TScreenAccessible(view);
    return nullptr;
}

} // namespace

// Takes core coordinates, not shown ones. Without a core or a board view the text is empty.
QString CellAction(const TDrawBox &box, int column, int row)
{
    const TCore *core = box.Core();
    const TBoardView *board = BoardOf(box);
    if (!core || !board)
        return {};
    const TGameSettings &settings = core->Settings();
    // A filled cell counts as a block only where the falling figure has no square, so the figure's
    // own cells go on to the turn rule. The shape is asked relative to the figure: with the figure
    // at column 4, row 2, cell 5, 3 is shape square 1, 1. Offsets may be negative or beyond the
    // shape.
    if (core->Board().Get(column, row) != 0 &&
        core->Figure().Shape.Get(column - core->Falling().Column, row - core->Falling().Row) == 0)
        // A hidden block looks empty, and says so.
        return settings.Invisible ? ScreenReader::tr("empty") : ScreenReader::tr("block");
    // The board view's own rule: a split cell's sideways half, then its fall.
    const BoardRule::TCellTurns turns = BoardRule::CellTurns(*core, column, row);
    const auto &sideways = turns.Main;
    const auto &fall = turns.Fall;
    if (!sideways)
        return ScreenReader::tr("empty");
    // Two different turns are spoken together, such as "move left 2, fall 5" for steps 3 and 6;
    // when both are the same turn it is said once.
    if (fall && !(*fall == *sideways))
        return ScreenReader::tr("%1, %2").arg(MoveWords(*sideways), MoveWords(*fall));
    return MoveWords(*sideways);
}

void TScreenAccessibility::Install()
{
    // A static initializer runs once however many views are made, so the factory is not installed
    // again for each of them.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

TScreenAccessibility::TScreenAccessibility(TScreenView &view) : view(view)
{
    Install();
    // Called for its side effect: the view has its proper root from the start, in place of any
    // plain interface Qt already made.
    Root();
}

QAccessibleInterface *TScreenAccessibility::Root() const
{
    // Qt makes a plain interface for a widget that is asked for while it is
    // not yet or no longer a TScreenView (while the window is being built, or
    // an earlier view at the same address is being destroyed) and keeps it;
    // the view's own replaces it.
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(&view);
    // Covers both a root registered earlier and one that the query has just made through Factory.
    if (found && dynamic_cast<TScreenAccessible *>(found))
        return found;
    // The old interface must go before the new one is registered, so that the view is not left
    // with two.
    if (found)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(found));
    auto *root = new TScreenAccessible(&view);
    QAccessible::registerAccessibleInterface(root);
    return root;
}

// Collects what the reader could notice into plain values, so that a later call can compare
// without touching the old screen. Without a screen it returns the default state.
TScreenAccessibility::TState TScreenAccessibility::Read() const
{
    TState state;
    const TDrawBox *box = view.Screen;
    if (!box)
        return state;
    state.Page = box->Page();
    state.Focus = box->Focus();
    state.CursorColumn = box->Cursor().Column;
    state.CursorRow = box->Cursor().Row;
    state.CursorShown = box->Cursor().Shown;
    // Game figures are read on the game page only; elsewhere they keep their defaults.
    if (const TCore *core = box->Core(); core && box->Page() == TPage::Game) {
        state.GameOver = core->IsGameOver();
        state.Score = CounterValue(*core, TCounter::Score);
        state.Rows = CounterValue(*core, TCounter::Rows);
        state.FiguresLeft = CounterValue(*core, TCounter::FiguresLeft);
    }
    if (QAccessibleInterface *root = Root())
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface *part = root->child(i);
            // The board has no value of its own, and its cells are reported through focus instead.
            if (part->role() != QAccessible::Table)
                state.Values.push_back({part->text(QAccessible::Name), part->text(QAccessible::Value)});
        }
    return state;
}

void TScreenAccessibility::ScreenChanged()
{
    const TState now = Read();
    // The earlier state must be copied out before last is overwritten, or there would be nothing
    // to compare with. It is empty on the first call.
    const std::optional<TState> before = last;
    last = now;
    // Sent whether or not a reader listens: Qt drops them cheaply when none
    // does, and isActive() says false on platforms that still deliver them.
    QAccessibleInterface *root = Root();
    // The first call counts as a change of page. The children are then different ones, and the
    // root's name may be too.
    if (!before || before->Page != now.Page) {
        QAccessibleEvent reorder(root, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
        QAccessibleEvent named(root, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    // Values first, then the game's end, then focus: a reader speaks the
    // focused cell last, after what the turn changed.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *part = root->child(i);
        const std::pair<QString, QString> value{part->text(QAccessible::Name), part->text(QAccessible::Value)};
        // Name and value are compared as a pair: if Score goes from 10 to 20 while Rows stays 2,
        // only Score is announced. The first call announces no values, having nothing to compare
        // with.
        if (part->role() == QAccessible::Table || !before ||
            std::find(before->Values.begin(), before->Values.end(), value) != before->Values.end())
            continue;
        QAccessibleValueChangeEvent changed(part, value.second);
        QAccessible::updateAccessibility(&changed);
    }
    // Sent once, on the step from running to over, and not again while the game stays over.
    if (before && !before->GameOver && now.GameOver) {
        QAccessible::State ended;
        // The state in this event marks which flags changed, not the full state of the root.
        ended.disabled = true;
        QAccessibleStateChangeEvent over(root, ended);
        QAccessible::updateAccessibility(&over);
        // By now the root's name holds the final score and rows, so this event lets the reader
        // speak them.
        QAccessibleEvent named(root, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    const bool focusMoved = !before || before->Focus != now.Focus || before->CursorColumn != now.CursorColumn ||
                            before->CursorRow != now.CursorRow || before->CursorShown != now.CursorShown ||
                            before->Page != now.Page;
    // In a game the focus event goes out on every call, even if the cursor stayed put, because the
    // turn may have changed what the cell under it does and so its name. In the menu it goes out
    // only when something moved.
    if (QAccessibleInterface *focused = root->focusChild(); focused && (focusMoved || now.Page == TPage::Game)) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
