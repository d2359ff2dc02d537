// The About window: the rules of the game, the author line and two links.
#pragma once

#include <QWidget>

class ClickLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // PARENT is the window the About window belongs to: it stands in front of it.
    explicit TForm2(QWidget* parent);

    // Makes the controls below, once; showing the window makes them if they are not
    // there yet. The program starts without them: they cost start-up time and memory
    // that the main window's first picture does not need.
    void MakeControls();
    void setVisible(bool visible) override;

    // The addresses the two links hand to the desktop.
    static QString WebAddress();
    static QString MailAddress();

    // Shows the window in front and active; the first time, in the middle of the desktop.
    void ShowInFront();
    // Brings the shown window back in front and active, restored if it was minimised.
    void BringToFront();

    void Button1Click(); // "OK": hide
    void Label2Click();  // the web site
    void Label3Click();  // the e-mail address

    // The controls, made by MakeControls: null until then.
    QPushButton* Button1 = nullptr;  // "OK"
    QPlainTextEdit* Memo1 = nullptr; // the rules text
    QLabel* Label1 = nullptr;        // "Автор: " and the author
    ClickLabel* Label2 = nullptr;    // the web-site link
    ClickLabel* Label3 = nullptr;    // the e-mail link

signals:
    // The window was shown in front.
    void Shown();
    // The window was closed, by "OK" or by the desktop's close request.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The phases of making the controls: the author line and the two links, OK, the rules.
    void MakeAuthorLines();
    void MakeOkButton();
    void MakeRulesMemo();

    // Gives the links a colour that can be read on the theme's face.
    void ColourLinks();

    bool Placed = false; // centred already, at the first showing; it stays where it was left since
};
