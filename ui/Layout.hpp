// Where the windows' controls stand in their client areas, in pixels: read by the windows and the end-to-end tests.
#pragma once

namespace layout {

// A control's rectangle in its window's client area.
struct Box {
    int Left;
    int Top;
    int Width;
    int Height;
    constexpr int CentreX() const { return Left + Width / 2; }
    constexpr int CentreY() const { return Top + Height / 2; }
    // As the toolkit's rectangle type (a QRect for the windows), which this header does not include.
    template <typename Rect>
    constexpr Rect To() const
    {
        return Rect(Left, Top, Width, Height);
    }
};

// The main window.
inline constexpr int MainWidth = 364; // the window's client area
inline constexpr int MainHeight = 292;
inline constexpr int CellPitch = 88; // cell panels overlap their neighbours by one pixel
inline constexpr int CellSize = 89;
inline constexpr int PadInset = 8;  // the pad's first button inside its cell
inline constexpr int KeyPitch = 24; // pad buttons overlap their neighbours by one pixel
inline constexpr int KeySize = 25;
inline constexpr Box Mark{74, 72, 9, 16}; // the "+" inside its cell panel
inline constexpr int SideLeft = 272;      // the column of controls right of the board
inline constexpr int SideWidth = 89;
inline constexpr int SideHeight = 25;
inline constexpr int HeadingHeight = 13;
inline constexpr Box NewGameButton{SideLeft, 8, SideWidth, SideHeight};
inline constexpr Box ExitButton{SideLeft, 40, SideWidth, SideHeight};
inline constexpr int SumHeadingTop = 176;
inline constexpr Box SumPanel{SideLeft, 192, SideWidth, SideHeight};
inline constexpr int ResultHeadingTop = 226;
inline constexpr Box ResultPanel{SideLeft, 240, SideWidth, SideHeight};
inline constexpr Box FirstMoveBox{8, 272, 169, 17};
inline constexpr Box HelpButton{344, 272, 17, 17}; // "?"

// The About window.
inline constexpr int AboutWidth = 241; // the window's client area
inline constexpr int AboutHeight = 208;
inline constexpr Box Memo{8, 8, 225, 113};
inline constexpr int TextRight = 232; // the author line and both links end here
inline constexpr int LineHeight = 13; // of the author line and each link
inline constexpr int AuthorTop = 128;
inline constexpr int EmailTop = 142;
inline constexpr int WebTop = 158;
inline constexpr Box OkButton{160, 176, 75, 25};

} // namespace layout
