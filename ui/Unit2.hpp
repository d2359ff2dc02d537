// The About window: the rules of the game, the author line and two links.
#pragma once

#include <QWidget>

class ClickLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TForm1;

class TForm2 : public QWidget {
public:
    explicit TForm2(TForm1* mainWindow);

    // The addresses the two links hand to the desktop.
    static QString WebAddress();
    static QString MailAddress();

    // Shows the window in front and active; the first time, in the middle of the desktop.
    void ShowInFront();

    void Button1Click(); // "OK": hide, give the main window its input back
    void Label2Click();  // the web site
    void Label3Click();  // the e-mail address

    QPushButton* Button1 = nullptr;  // "OK"
    QPlainTextEdit* Memo1 = nullptr; // the rules text
    QLabel* Label1 = nullptr;        // "Автор: " and the author
    ClickLabel* Label2 = nullptr;    // the web-site link
    ClickLabel* Label3 = nullptr;    // the e-mail link

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TForm1* MainWindow; // the window whose input is blocked while this one is shown
    bool Placed = false; // centred already, at the first showing; it stays where it was left since
};
