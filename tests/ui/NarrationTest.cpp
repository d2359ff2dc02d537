// The words a screen reader is given, from positions the rules reach: a table of positions and sentences.
#include "Narration.hpp"
#include "Rules.hpp"
#include "Windows.hpp"

#include <QTest>

#include <utility>
#include <vector>

namespace {

// A game played through the rules from a new game: "73 35 19" is cell 7 digit 3, cell 3
// digit 5, cell 1 digit 9, the sides taking turns from the opener; the computer's moves
// are its scripted draws. What was said after the last action of the player's, or after
// the new game when the player made none; false when the computer strayed from its script.
struct Played {
    narration::Exchange Said;
    bool AsScripted;
};
// Turns are told apart by position: with the player opening, even positions are the player's,
// otherwise the computer's. "73 35 19" with humanFirst true gives the player 7:3 and 1:9 and the
// computer 3:5.
Played Play(bool humanFirst, const QString& moves)
{
    std::vector<std::pair<int, int>> human;
    std::vector<std::pair<int, int>> computer;
    const QStringList played = moves.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < played.size(); ++i) {
        const std::pair move{played[i][0].digitValue(), played[i][1].digitValue()};
        ((i % 2 == 0) == humanFirst ? human : computer).push_back(move);
    }
    // The script has to be in place before NewGame, because a computer that opens draws its first
    // move there.
    const auto script = test::ScriptComputer(computer);
    rules::InitState();
    rules::NewGame(humanFirst);
    // Stays the result when the player has no move in the list; otherwise each press replaces it,
    // so the last one remains.
    narration::Exchange said = narration::AfterNewGame();
    for (const auto& [c, d] : human) {
        rules::PlaceDigit(c, d);
        said = narration::AfterPress(c, d);
    }
    return {said, script->Done()};
}

} // namespace

// Each row of a table is played through the rules with no window at all, and the sentences are
// compared whole, so a change in wording, order or punctuation fails.
class NarrationTest : public QObject {
    Q_OBJECT

private slots:
    // Takes the scripted draws out again, so that they do not reach the next test.
    void cleanup() { rules::SetRandomSource({}); }

    void whatIsSaidAfterAnAction_data()
    {
        QTest::addColumn<bool>("humanFirst");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("said");
        // Cells count along the rows: cell 7 is row 3, column 1, and cell 3 is row 1, column 3.
        QTest::newRow("a move and its reply")
            << true << "73 35"
            << "Вы поставили 3 в ряд 3, столбец 1. Компьютер поставил 5 в ряд 1, столбец 3.";
        // Column 1 holds 9, 7 and 3, which makes 19. The sum follows the reply because the reply
        // completed the line.
        QTest::newRow("the reply makes the sum, a column")
            << true << "73 35 19 47"
            << "Вы поставили 9 в ряд 1, столбец 1. Компьютер поставил 7 в ряд 2, столбец 1. Сумма 19 по столбцу 1.";
        // Cells 3, 5 and 7 hold 4, 5 and 6. The player completed the line, so the sum comes before
        // the reply.
        QTest::newRow("the player's move makes the sum, the diagonal from the top right")
            << true << "55 76 34 89"
            << "Вы поставили 4 в ряд 1, столбец 3. Сумма 15 по диагонали из правого верхнего угла. "
               "Компьютер поставил 9 в ряд 3, столбец 2.";
        QTest::newRow("the player's move makes the sum, a row")
            << true << "18 21 36 43"
            << "Вы поставили 6 в ряд 1, столбец 3. Сумма 15 по ряду 1. Компьютер поставил 3 в ряд 2, столбец 1.";
        QTest::newRow("the reply makes the sum, the diagonal from the top left")
            << false << "11 55 99"
            << "Вы поставили 5 в ряд 2, столбец 2. Компьютер поставил 9 в ряд 3, столбец 3. "
               "Сумма 15 по диагонали из левого верхнего угла.";
        // The 5 in cell 1 completes row 1 with 5 + 1 + 3 = 9 and column 1 with 5 + 2 + 4 = 11; the
        // row counts. After the reply cell 6 would need 9 - 3 - 6 = 0, and cells 5 and 8 would
        // need less than that.
        QTest::newRow("two lines complete at once: the first in line order gives the sum; the player has no move left")
            << true << "21 42 33 74 15 96"
            << "Вы поставили 5 в ряд 1, столбец 1. Сумма 9 по ряду 1. Компьютер поставил 6 в ряд 3, столбец 3. "
               "Вы проиграли.";
        QTest::newRow("the sum known: said no more") << true << "73 35 19 47 92"
                                                     << "Вы поставили 2 в ряд 3, столбец 3. Вы выиграли.";
        // Nine moves fill the board and the player makes the last, so there is no reply to tell.
        QTest::newRow("the last digit: a draw, no reply") << true << "18 21 36 43 55 67 74 89 92"
                                                          << "Вы поставили 2 в ряд 3, столбец 3. Ничья.";
        QTest::newRow("a new game the player opens") << true << ""
                                                     << "Новая игра. Ваш ход.";
        QTest::newRow("a new game the computer opens")
            << false << "23"
            << "Новая игра. Компьютер поставил 3 в ряд 1, столбец 2. Ваш ход.";
    }
    void whatIsSaidAfterAnAction()
    {
        QFETCH(bool, humanFirst);
        QFETCH(QString, moves);
        QFETCH(QString, said);
        const Played played = Play(humanFirst, moves);
        // Checked before the words: if the computer left its script, the position is a different
        // one and the sentence says nothing about the wording.
        QVERIFY(played.AsScripted);
        QVERIFY2(played.Said.Said == said, qUtf8Printable(played.Said.Said));
    }

    // The board on demand: the last exchange as it was said, then the board, each empty
    // cell with what it takes.
    void theBoardReading_data()
    {
        QTest::addColumn<bool>("humanFirst");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("reading");
        // The sum is 7 + 5 + 1 = 13. Cell 7 is closed, as its diagonal already has 9 + 5 = 14;
        // cell 9 takes only 3, as column 3 has 9 + 1 = 10.
        QTest::newRow("a closed cell and one that takes one digit")
            << true << "47 39 55 61"
            << "Вы поставили 5 в ряд 2, столбец 2. Компьютер поставил 1 в ряд 2, столбец 3. Сумма 13 по ряду 2. "
               "Ваш ход. Свободные цифры 2, 3, 4, 6, 8. Первый ряд, пусто, пусто, 9. Второй ряд, 7, 5, 1. "
               "Третий ряд, закрыто, пусто, только 3. Сумма 13.";
        QTest::newRow("after a new game, its turn said once")
            << false << "23"
            << "Новая игра. Компьютер поставил 3 в ряд 1, столбец 2. Ваш ход. Свободные цифры 1, 2, 4, 5, 6, 7, 8, 9. "
               "Первый ряд, пусто, 3, пусто. Второй ряд, пусто, пусто, пусто. Третий ряд, пусто, пусто, пусто. "
               "Сумма пока не известна.";
        // Cell 5 is closed because its two diagonals disagree: one needs 19 - 9 - 2 = 8, the other
        // 19 - 5 - 3 = 11.
        QTest::newRow("the game over, its result said once")
            << true << "73 35 19 47 92"
            << "Вы поставили 2 в ряд 3, столбец 3. Вы выиграли. Игра окончена. Свободные цифры 1, 4, 6, 8. "
               "Первый ряд, 9, закрыто, 5. Второй ряд, 7, закрыто, закрыто. Третий ряд, 3, закрыто, 2. Сумма 19.";
        QTest::newRow("a full square")
            << true << "18 21 36 43 55 67 74 89 92"
            << "Вы поставили 2 в ряд 3, столбец 3. Ничья. Игра окончена. Свободных цифр нет. Первый ряд, 8, 1, 6. "
               "Второй ряд, 3, 5, 7. Третий ряд, 4, 9, 2. Сумма 15.";
    }
    void theBoardReading()
    {
        QFETCH(bool, humanFirst);
        QFETCH(QString, moves);
        QFETCH(QString, reading);
        const Played played = Play(humanFirst, moves);
        QVERIFY(played.AsScripted);
        // The reading joins the exchange handed in with the position the rules hold now, so it
        // must follow Play before anything else changes the rules.
        const QString heard = narration::BoardReading(played.Said);
        QVERIFY2(heard == reading, qUtf8Printable(heard));
    }

    // Before any action: the board alone, whose move it is first.
    void theBoardAtTheStart()
    {
        rules::InitState();
        // An empty exchange adds no words in front, so the reading begins with whose move it is.
        const QString heard = narration::BoardReading({});
        QVERIFY2(heard == QStringLiteral(
                              "Ваш ход. Свободные цифры 1, 2, 3, 4, 5, 6, 7, 8, 9. Первый ряд, пусто, пусто, пусто. "
                              "Второй ряд, пусто, пусто, пусто. Третий ряд, пусто, пусто, пусто. "
                              "Сумма пока не известна."),
                 qUtf8Printable(heard));
    }
};

// No widget is created here, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(NarrationTest)
#include "NarrationTest.moc"
