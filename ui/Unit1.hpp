// The main window: the board with its 81 digit buttons, the side controls, and the input block.
#pragma once

#include "Index.hpp"
#include "Narration.hpp"

#include <QWidget>

class Announcer;
class InputBlock;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class StatusLine;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();

    // Take input away from the main window while another window stands in
    // front of it (the About window), and give it back, without changing the
    // look of any control.
    void BlockInput();
    void UnblockInput();
    bool InputEnabled() const;

    // Asks for the keyboard focus for the main window. In X a window manager
    // gives it to a new window; with none, nobody would, and the keys would go
    // nowhere until a click.
    void TakeKeyboard();

    // Makes every control show what the rules' state says.
    void ShowState();

    // The numbered controls, as the rules' tables see them.
    QPushButton* Button(int number) const
    {
        return DigitButtonControls[rules::ButtonCell(number)][rules::ButtonDigit(number)];
    }
    QLabel* CellPanel(int cell) const { return CellPanels[cell]; }
    QLabel* MoveMark(int row, int col) const { return MoveMarkControls[row][col]; }

    // Handlers of the controls, each serving its own control.
    void DigitButtonClick(int cell, int digit); // Button1 .. Button81
    void Button82Click();                       // "New Game"
    void Button83Click();                       // "Exit"
    void SpeedButton1Click();                   // "?"

    // On the first show, once the window is mapped: the controls get their fonts.
    void setVisible(bool visible) override;

    QPushButton* Button82 = nullptr;     // "New Game"
    QPushButton* Button83 = nullptr;     // "Exit"
    QCheckBox* CheckBox1 = nullptr;      // ticked: the human opens the next game
    QLabel* Panel10 = nullptr;           // the result field
    QLabel* Label1 = nullptr;            // "Результат:"
    QLabel* Panel11 = nullptr;           // the line-sum field
    QLabel* Label2 = nullptr;            // "Сумма:"
    QToolButton* SpeedButton1 = nullptr; // "?": opens the About window

    // Unseen, for a screen reader: what the last action did, and the board in words.
    Announcer* Announcements = nullptr;
    StatusLine* BoardSummary = nullptr;

signals:
    // "?" was pressed: the About window is to be shown.
    void AboutRequested();
    // A click reached the main window while its input is blocked: the window
    // in front of it is to be brought back, as a dialog is.
    void ClickedWhileBlocked();
    // The main window became the active window while its input is blocked (the
    // desktop restored it, or gave it the keyboard as the About window was
    // minimised): the window in front of it is to take the keyboard, as a
    // dialog in front of its window does, else the keys would go nowhere.
    void ActivatedWhileBlocked();
    // The main window is closing, and the program with it.
    void Closing();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The phases of building the window: the window itself, the board's cells with their
    // pads, the column right of the board, the row below it, and what connects them.
    void SetUpWindow();
    void MakeBoard();
    void MakeSideColumn();
    void MakeBottomRow();
    void Wire();
    // On the way to the screen, once: the controls' fonts, and the headings' sizes that follow them.
    void ChooseFonts();

    // The phases of showing the rules' state: the digit buttons, the cells with their marks,
    // the line-sum and result fields.
    void ShowPads();
    void ShowCells();
    void ShowFields();

    // Gives the "+" marks and "?" a colour that stands out from the theme's face.
    void ColourMarks();
    // Moves the focus from digit button LEAVING, which is going, to the next free digit.
    void KeepFocusOnBoard(int leaving);

    // [cell, digit]: Button1 .. Button81, the mirror of the rules' DigitButtons.
    rules::OneBased<rules::OneBased<QPushButton*, rules::DigitCount>, rules::CellCount> DigitButtonControls{};
    // [row, column]: Label3 .. Label11, the mirror of the rules' MoveMarks.
    rules::OneBased<rules::OneBased<QLabel*, rules::Side>, rules::Side> MoveMarkControls{};
    // [cell]: Panel1 .. Panel9, the cell panels showing the placed digits.
    rules::OneBased<QLabel*, rules::CellCount> CellPanels{};

    bool FontsChosen = false;         // whether ChooseFonts has given the controls their fonts
    InputBlock* Input = nullptr;      // takes the window's input away while the About window is shown
    narration::Exchange LastExchange; // what the last press or new game was announced with
};
