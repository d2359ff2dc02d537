// ravnosum-analyze: the command line. Without arguments it walks the whole game and prints
// its figures; with --position BOARD it prints the best moves in that one position.
#include "Engine.hpp"
#include "Walk.hpp"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Done = 0;        // exit status: done
constexpr int Failed = 1;      // exit status: memory could not be had, or the output not written
constexpr int BadUsage = 2;    // exit status: bad usage or position

constexpr std::string_view Usage =
    "usage: ravnosum-analyze [--position BOARD]\n"
    "Without arguments: walks every reachable position and prints how games end.\n"
    "--position BOARD: the best moves in one position. BOARD is nine characters,\n"
    "the cells row by row from the top left, a digit 1-9 or '.' for an empty cell.\n";

constexpr char EmptyCell = '.'; // a BOARD's character for an empty cell
constexpr std::size_t ChanceChars = 16; // room for a chance printed with six decimals

// Thrown for a bad command line or position.
struct UsageError {
    std::string message; // what went wrong: one line after the program's name, no newline
};

// An argument as it may be shown in a message: bytes outside printable ASCII
// become '?', so that no control sequence reaches the terminal.
std::string Shown(std::string_view text)
{
    std::string shown(text);
    for (char& ch : shown)
        if (ch < ' ' || ch > '~')
            ch = '?';
    return shown;
}

analysis::Position ParseBoard(std::string_view board)
{
    if (board.size() != analysis::CellCount)
        throw UsageError{"BOARD must be nine characters, a digit 1-9 or '.' for each cell; got " +
                         std::to_string(board.size())};
    analysis::Position p;
    for (int c = 0; c < analysis::CellCount; ++c) {
        const char ch = board[static_cast<std::size_t>(c)];
        if (ch == EmptyCell)
            continue;
        if (ch < '1' || ch > '9')
            throw UsageError{"BOARD may hold only the digits 1-9 and '.'; cell " + std::to_string(c + 1) + " is '" +
                             Shown(std::string_view(&ch, 1)) + "'"};
        const int d = ch - '0';
        if ((p.used >> d & 1u) != 0)
            throw UsageError{"BOARD holds the digit " + std::to_string(d) + " twice; each digit is placed once"};
        p = p.With(c, d);
    }
    return p;
}

void PrintFigures()
{
    const analysis::Summary s = analysis::Walk(analysis::Position{}, true);
    std::printf("positions: %ld\n", s.positions);
    std::printf("terminal:");
    for (std::size_t n = 5; n <= analysis::CellCount; ++n)
        std::printf(" %zu=%ld", n, s.terminal[n]);
    std::printf("\n");
    std::printf("perfect play: %s\n", s.root.perfect == analysis::MoverWins ? "opener wins"
                                      : s.root.perfect == analysis::Draw    ? "draw"
                                                                            : "second wins");
    std::printf("random play: opener %.6f draw %.6f second %.6f\n", s.random.moverWins, s.random.draw,
                s.random.moverLoses);
    std::printf("perfect vs random: human opens %.6f, computer opens %.6f\n", s.root.bestMoving,
                s.root.bestWaiting);
}

// One line of the position's answer.
struct MoveLine {
    int cell;           // 1..9
    int digit;          // 1..9
    int value;          // for the side making the move: 1 win, 0 draw, -1 loss
    std::string chance; // its chance against random play, as printed
};

void PrintPosition(const analysis::Position& p)
{
    if (!analysis::Reachable(p))
        throw UsageError{"no legal game reaches this position"};
    const analysis::Summary s = analysis::Walk(p, false);

    std::printf("to move: %s\n", p.FilledCount() % 2 == 0 ? "opener" : "second");
    const int sum = analysis::LineSum(p);
    if (sum == 0)
        std::printf("line sum: ?\n");
    else
        std::printf("line sum: %d\n", sum);
    if (s.moves.empty()) {
        std::printf("no move: %s\n", p.Full() ? "the square is full, a draw" : "the side to move has lost");
        return;
    }

    std::vector<MoveLine> lines;
    for (const analysis::MoveValues& m : s.moves) {
        char chance[ChanceChars];
        std::snprintf(chance, sizeof chance, "%.6f", m.after.bestWaiting);
        lines.push_back({m.cell + 1, m.digit, -m.after.perfect, chance});
    }
    // Best first: by value, then by the printed chance, then by cell and digit.
    std::sort(lines.begin(), lines.end(), [](const MoveLine& a, const MoveLine& b) {
        if (a.value != b.value)
            return a.value > b.value;
        if (a.chance != b.chance)
            return a.chance > b.chance;
        if (a.cell != b.cell)
            return a.cell < b.cell;
        return a.digit < b.digit;
    });
    for (const MoveLine& line : lines)
        std::printf("cell %d digit %d: %s %s\n", line.cell, line.digit,
                    line.value > 0 ? "win" : line.value == 0 ? "draw" : "loss", line.chance.c_str());
}

int Run(const std::vector<std::string_view>& args)
{
    if (args.empty()) {
        PrintFigures();
        return Done;
    }
    const std::string_view first = args[0];
    if (first == "--help") {
        if (args.size() > 1)
            throw UsageError{"unexpected argument '" + Shown(args[1]) + "' (see --help)"};
        std::fwrite(Usage.data(), 1, Usage.size(), stdout);
        return Done;
    }
    if (first == "--position") {
        if (args.size() < 2)
            throw UsageError{"--position needs a BOARD (see --help)"};
        if (args.size() > 2)
            throw UsageError{"unexpected argument '" + Shown(args[2]) + "' (see --help)"};
        PrintPosition(ParseBoard(args[1]));
        return Done;
    }
    if (first.starts_with("-"))
        throw UsageError{"unknown option '" + Shown(first) + "' (see --help)"};
    throw UsageError{"unexpected argument '" + Shown(first) + "' (see --help)"};
}

} // namespace

int main(int argc, char** argv)
{
    int status = Done;
    try {
        status = Run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "ravnosum-analyze: %s\n", error.message.c_str());
        return BadUsage;
    } catch (const std::bad_alloc&) {
        std::fputs("ravnosum-analyze: out of memory\n", stderr);
        return Failed;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("ravnosum-analyze: cannot write the output\n", stderr);
        return Failed;
    }
    return status;
}
