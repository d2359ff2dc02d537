// What a screen reader finds in both windows: a Russian name and a role for every
// control, and the name changes that announce the computer's move and the result.
#include "ClickLabel.hpp"
#include "Windows.hpp"

#include <QAccessible>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>

#include <set>

namespace {

QString NameOf(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }
QAccessible::Role RoleOf(QObject* object) { return QAccessible::queryAccessibleInterface(object)->role(); }

// A name in Russian: at least one Cyrillic letter.
bool Russian(const QString& name)
{
    for (QChar ch : name)
        if (ch.unicode() >= 0x400 && ch.unicode() <= 0x4FF)
            return true;
    return false;
}

} // namespace

class AccessibilityTest : public test::WindowsTest {
    Q_OBJECT

private slots:
    void everyControlHasARussianNameAndItsRole()
    {
        const struct {
            QWidget* widget;
            QAccessible::Role role;
        } controls[] = {
            {form->Button82, QAccessible::Button},    {form->Button83, QAccessible::Button},
            {form->CheckBox1, QAccessible::CheckBox}, {form->SpeedButton1, QAccessible::Button},
            {form->Panel10, QAccessible::StaticText}, {form->Panel11, QAccessible::StaticText},
            {form->Label1, QAccessible::StaticText},  {form->Label2, QAccessible::StaticText},
            {about->Button1, QAccessible::Button},    {about->Memo1, QAccessible::EditableText},
            {about->Label1, QAccessible::StaticText}, {about->Label2, QAccessible::Link},
            {about->Label3, QAccessible::Link},
        };
        for (const auto& [widget, role] : controls) {
            QVERIFY2(Russian(NameOf(widget)), qPrintable(widget->objectName() + ": " + NameOf(widget)));
            QCOMPARE(RoleOf(widget), role);
        }
        QCOMPARE(NameOf(form->Button82), QStringLiteral("New Game, новая игра"));
        QCOMPARE(NameOf(form->SpeedButton1), QStringLiteral("О программе"));
        QCOMPARE(NameOf(form->Panel11), QStringLiteral("Сумма, пока нет"));
        QCOMPARE(NameOf(form->Panel10), QStringLiteral("Результат, пока нет"));
        QVERIFY(NameOf(about->Label3).contains(about->Label3->text()));
    }

    void digitButtonsAndCellsSayWhereTheyAre()
    {
        std::set<QString> names;
        for (int n = 1; n <= rules::DigitButtonCount; ++n) {
            const int c = rules::ButtonCell(n);
            const QString name = NameOf(form->Button(n));
            QCOMPARE(RoleOf(form->Button(n)), QAccessible::Button);
            QCOMPARE(name, QStringLiteral("%1, ряд %2, столбец %3")
                               .arg(rules::ButtonDigit(n))
                               .arg(rules::RowOf(c))
                               .arg(rules::ColOf(c)));
            names.insert(name);
        }
        QCOMPARE(names.size(), 81u);
        QCOMPARE(NameOf(form->CellPanel(6)), QStringLiteral("Клетка, ряд 2, столбец 3, пусто"));
    }

    // The names follow the game; the events that announce them are checked over
    // AT-SPI in a real X server, since the offscreen platform has no accessibility.
    void namesFollowTheGame()
    {
        // The human opens and wins on the fifth digit; the computer answers twice.
        test::ScriptComputer({{3, 5}, {4, 7}});
        QTest::mouseClick(form->Button(rules::ButtonNumber(7, 3)), Qt::LeftButton);
        QCOMPARE(NameOf(form->CellPanel(7)), QStringLiteral("Клетка, ряд 3, столбец 1, 3"));
        QCOMPARE(NameOf(form->CellPanel(3)), QStringLiteral("Клетка, ряд 1, столбец 3, 5, последний ход компьютера"));

        QTest::mouseClick(form->Button(rules::ButtonNumber(1, 9)), Qt::LeftButton);
        QCOMPARE(NameOf(form->CellPanel(3)), QStringLiteral("Клетка, ряд 1, столбец 3, 5"));
        QTest::mouseClick(form->Button(rules::ButtonNumber(9, 2)), Qt::LeftButton);
        QCOMPARE(NameOf(form->Panel10), QStringLiteral("Результат, Вы выиграли"));
        QCOMPARE(NameOf(form->Panel11), QStringLiteral("Сумма, 19"));
        // The "+" left cell 4 when the human won: its name says so no more.
        QCOMPARE(NameOf(form->CellPanel(4)), QStringLiteral("Клетка, ряд 2, столбец 1, 7"));

        // A new game: every cell empty again, whatever its hidden caption holds.
        QTest::mouseClick(form->Button82, Qt::LeftButton);
        QCOMPARE(NameOf(form->CellPanel(4)), QStringLiteral("Клетка, ряд 2, столбец 1, пусто"));
        QCOMPARE(NameOf(form->Panel10), QStringLiteral("Результат, пока нет"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
