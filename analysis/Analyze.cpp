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

constexpr int Done = 0;     // exit status: done
constexpr int Failed = 1;   // exit status: memory could not be had, or the output not written
constexpr int BadUsage = 2; // exit status: bad usage or position

constexpr std::string_view Usage =
    "usage: ravnosum-analyze [--position BOARD]\n"
    "Without arguments: walks every reachable position and prints how games end.\n"
    "--position BOARD: the best moves in one position. BOARD is nine characters,\n"
    "the cells row by row from the top left, a digit 1-9 or '.' for an empty cell.\n";

constexpr char EmptyCell = '.';         // a BOARD's character for an empty cell
constexpr std::size_t ChanceChars = 16; // room for a chance printed with six decimals

// Thrown for a bad command line or position.
struct UsageError {
    std::string message; // what went wrong: one line after the program's name, no newline
};

// The length in bytes of the character that starts at text[at], read as UTF-8. Bytes that
// are not UTF-8 count as characters too, one for each maximal part of a sequence that
// cannot be completed (as decoders count the replacement characters they put there): a
// stray continuation byte, a byte UTF-8 never uses, an overlong or surrogate form, or a
// sequence cut short.
std::size_t CharacterBytes(std::string_view text, std::size_t at)
{
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    std::size_t following = 0;        // the continuation bytes the lead byte announces
    unsigned low = 0x80, high = 0xBF; // the range of the byte after the lead byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        low = lead == 0xE0 ? 0xA0 : low;   // not overlong
        high = lead == 0xED ? 0x9F : high; // not a surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        low = lead == 0xF0 ? 0x90 : low;   // not overlong
        high = lead == 0xF4 ? 0x8F : high; // not above U+10FFFF
    }
    std::size_t length = 1;
    while (length <= following && at + length < text.size() && byte(at + length) >= low && byte(at + length) <= high) {
        ++length;
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

// The characters of an argument, each as its bytes.
std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterBytes(text, at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

// An argument as it may be shown in a message: each character outside printable ASCII
// becomes one '?', so that no control sequence reaches the terminal.
std::string Shown(std::string_view text)
{
    std::string shown;
    for (const std::string_view ch : Characters(text))
        shown += ch.size() == 1 && ch[0] >= ' ' && ch[0] <= '~' ? ch[0] : '?';
    return shown;
}

analysis::Position ParseBoard(std::string_view board)
{
    const std::vector<std::string_view> cells = Characters(board);
    if (cells.size() != analysis::CellCount)
        throw UsageError{"BOARD must be nine characters, a digit 1-9 or '.' for each cell; got " +
                         std::to_string(cells.size())};
    analysis::Position p;
    for (int c = 0; c < analysis::CellCount; ++c) {
        const std::string_view cell = cells[static_cast<std::size_t>(c)];
        if (cell.size() == 1 && cell[0] == EmptyCell)
            continue;
        if (cell.size() != 1 || cell[0] < '1' || cell[0] > '9')
            throw UsageError{"BOARD may hold only the digits 1-9 and '.'; cell " + std::to_string(c + 1) + " is '" +
                             Shown(cell) + "'"};
        const int d = cell[0] - '0';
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
    std::printf("perfect vs random: human opens %.6f, computer opens %.6f\n", s.root.bestMoving, s.root.bestWaiting);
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
                    line.value > 0    ? "win"
                    : line.value == 0 ? "draw"
                                      : "loss",
                    line.chance.c_str());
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
