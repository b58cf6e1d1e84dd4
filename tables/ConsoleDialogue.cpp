#include "tables/ConsoleDialogue.h"

#include "tables/FieldFormat.h"
#include "tables/FreeFormInput.h"
#include "tables/SolvePair.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace atmos {
namespace {

constexpr std::string_view kBanner = "               ***************************************************\n"
                                     "               * S T A N D A R D  I.C.A.N. A T M O S P H E  R  E *\n"
                                     "               ***************************************************\n"
                                     "\n"
                                     "\n";

constexpr std::string_view kUnitsQuestion = " ENTER 0 FOR METRIC UNITS;  1 FOR ENGLISH UNITS\n";

constexpr std::string_view kMenu = "\n"
                                   " VALID OPTIONS FOR PARAMETER PAIRS ARE:\n"
                                   "\n"
                                   "         Mach    Mach     Alt     Alt    Mach    EXIT\n"
                                   "          Alt      Ve      Ve      Vc      Vc\n"
                                   "OPTION:   (1)     (2)     (3)     (4)     (5)    (0)\n"
                                   "\n"
                                   "ENTER OPTION:-\n";

constexpr std::string_view kMetricHeader = "\n"
                                           "\n"
                                           "  MACH   ALTITUDE     Ve     Vc      Vt    Dyn.Press  (P)static  (H)-(P)\n"
                                           "             (ft)   (Knts) (Knts)  (m/sec)  (Kn/m2)     (Kn/m2)  (Kn/m2)\n"
                                           "\n";

constexpr std::string_view kEnglishHeader =
    "\n"
    "\n"
    "  MACH   ALTITUDE     Ve     Vc      Vt    Dyn.Press  (P)static  (H)-(P)\n"
    "             (ft)   (Knts) (Knts) (ft/sec) (Lb/ft2)     (Lb/ft2) (Lb/ft2)\n"
    "\n";

// Gravitational acceleration of each unit system, which is what selects the output
// units of SolvePair: m/s2 for metric, ft/s2 for English.
constexpr float kMetricGravity = 9.807f;
constexpr float kEnglishGravity = 32.2f;

// The four quantities a pair can give, in the order of SolvePair's first arguments.
enum Quantity { kMach, kAltitude, kVe, kVc };

// Labels of the pair questions, four characters each.
constexpr std::string_view kPairLabels[] = {"MACH", " ALT", "  VE", "  VC"};

struct PairKind {
    Quantity first;
    Quantity second;
    bool solvable;  // options 6 and above fill in neither value
};

PairKind KindOfOption(int option)
{
    switch (option) {
    case 1: return {kMach, kAltitude, true};
    case 2: return {kMach, kVe, true};
    case 3: return {kAltitude, kVe, true};
    case 4: return {kAltitude, kVc, true};
    case 5: return {kMach, kVc, true};
    default: return {kMach, kVe, false};
    }
}

std::string_view Trimmed(std::string_view label) { return label.substr(label.find_first_not_of(' ')); }

std::string ShortNumber(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

// Why a pair has no row, for the line printed in its place.
std::string Reason(PairStatus status, const PairKind& kind, float firstValue)
{
    switch (status) {
    case PairStatus::NoSpeed:
    case PairStatus::NoAltitude: {
        // One value of the pair is negative, so not given, and the other cannot fix
        // the row alone.
        const Quantity negative = firstValue < 0.0f ? kind.first : kind.second;
        return std::string(Trimmed(kPairLabels[negative])) + " IS NEGATIVE";
    }
    case PairStatus::MachTooSmall: return "MACH IS ZERO OR TOO SMALL (DIVISION BY ZERO)";
    case PairStatus::SpeedTooSmall:
        return std::string(Trimmed(kPairLabels[kind.second])) + " IS ZERO OR TOO SMALL (ZERO DENSITY)";
    case PairStatus::AltitudeTooHigh: return "ALT IS TOO HIGH (ZERO DENSITY)";
    case PairStatus::Solved:
    case PairStatus::NeitherGiven: break;
    }
    return "NOT DEFINED";
}

// The pairs of one table, in memory obtained without exceptions, so that a table
// too large to hold ends with a message instead of an abort. At most mostPairs
// pairs are held, whatever the input: memory stays bounded.
class PairTable {
public:
    explicit PairTable(std::size_t mostPairs) : mostPairs_(mostPairs) {}
    PairTable(const PairTable&) = delete;
    PairTable& operator=(const PairTable&) = delete;
    ~PairTable() { std::free(pairs_); }

    void Clear() { size_ = 0; }
    // False when the pair can't be stored: the table is full or memory ran out.
    bool Append(float first, float second)
    {
        if (size_ == mostPairs_) {
            return false;
        }
        if (size_ == capacity_) {
            const std::size_t grown = std::min(capacity_ == 0 ? std::size_t{64} : capacity_ * 2, mostPairs_);
            void* larger = std::realloc(pairs_, grown * sizeof(Pair));
            if (larger == nullptr) {
                return false;
            }
            pairs_ = static_cast<Pair*>(larger);
            capacity_ = grown;
        }
        pairs_[size_++] = {first, second};
        return true;
    }
    std::size_t Size() const { return size_; }
    float First(std::size_t k) const { return pairs_[k].first; }
    float Second(std::size_t k) const { return pairs_[k].second; }

private:
    struct Pair {
        float first;
        float second;
    };
    std::size_t mostPairs_;
    Pair* pairs_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

class ConsoleDialogue {
public:
    ConsoleDialogue(std::istream& input, std::ostream& output, std::size_t mostPairs)
        : input_(input), reader_(input), output_(output), pairs_(mostPairs)
    {}

    int Run()
    {
        Write(kBanner);
        Write(kUnitsQuestion);
        int unitChoice = 0;
        if (!ReadWhole(unitChoice, "UNIT CHOICE")) {
            return kExitReadFailed;
        }
        unitChoice_ = unitChoice;
        unitGravity_ = unitChoice == 1 ? kEnglishGravity : kMetricGravity;
        for (;;) {
            Write(kMenu);
            int option = 0;
            if (!ReadWhole(option, "OPTION")) {
                return kExitReadFailed;
            }
            if (option < 1) {
                output_.flush();
                return kExitNormal;
            }
            if (const int status = Table(KindOfOption(option)); status != kExitNormal) {
                return status;
            }
        }
    }

private:
    // One table: count question, pairs prompt, pairs, header and rows.
    int Table(const PairKind& kind)
    {
        const std::string_view firstLabel = kPairLabels[kind.first];
        const std::string_view secondLabel = kPairLabels[kind.second];

        line_.assign("\n HOW MANY PAIRS OF ").append(firstLabel).append(" AND ").append(secondLabel);
        line_.append(" DO YOU HAVE?\n");
        Write(line_);
        int count = 0;
        if (!ReadWhole(count, "PAIR COUNT")) {
            return kExitReadFailed;
        }

        line_.assign("\n ENTER");
        AppendInteger(line_, count, 3);
        line_.append(" PAIRS OF ").append(firstLabel).append(" AND ").append(secondLabel).append("\n");
        Write(line_);
        if (!ReadPairs(count, kind)) {
            return kExitReadFailed;
        }

        if (unitChoice_ == 0) {
            Write(kMetricHeader);
        } else if (unitChoice_ == 1) {
            Write(kEnglishHeader);
        }
        return Rows(kind);
    }

    bool ReadPairs(int count, const PairKind& kind)
    {
        pairs_.Clear();
        if (!Flushed()) {
            return false;
        }
        if (!reader_.BeginRead()) {
            return ReadFailed("PAIRS");
        }
        if (count <= 0) {
            return reader_.SkipLine() || ReadFailed("PAIRS");
        }
        // The table grows with the values actually read, so a large count with too
        // little input ends at the end of the input instead of taking memory ahead.
        for (int k = 0; k < count; ++k) {
            float first = 0.0f;
            float second = 0.0f;
            if (!reader_.Next(first)) {
                return ReadFailed(PairValueName(k, kind.first));
            }
            if (!reader_.Next(second)) {
                return ReadFailed(PairValueName(k, kind.second));
            }
            if (!pairs_.Append(first, second)) {
                line_.assign("*ERR* PAIR ")
                    .append(std::to_string(k + 1))
                    .append(": TOO MANY PAIRS TO HOLD IN MEMORY\n");
                Write(line_);
                output_.flush();
                return false;
            }
        }
        return true;
    }

    int Rows(const PairKind& kind)
    {
        std::string rows;
        for (std::size_t k = 0; k < pairs_.Size(); ++k) {
            float values[4] = {-1.0f, -1.0f, -1.0f, -1.0f};  // Mach, altitude, Ve, Vc
            if (kind.solvable) {
                values[kind.first] = pairs_.First(k);
                values[kind.second] = pairs_.Second(k);
            }
            float vt = 0.0f;
            float dynamicPressure = 0.0f;
            float staticPressure = 0.0f;
            float impactPressure = 0.0f;
            const PairStatus status = SolvePair(values[kMach], values[kAltitude], values[kVe], values[kVc], vt,
                                                dynamicPressure, staticPressure, impactPressure, unitGravity_);
            if (status == PairStatus::NeitherGiven) {
                rows.append("16\n");
                Write(rows);
                output_.flush();
                return kExitStopCode;
            }
            if (status == PairStatus::Solved) {
                AppendFixed(rows, values[kMach], 8, 4);
                AppendFixed(rows, values[kAltitude], 8, 0);
                for (const float value :
                     {values[kVe], values[kVc], vt, dynamicPressure, staticPressure, impactPressure}) {
                    AppendFixed(rows, value, 9, 2);
                }
                rows.push_back('\n');
            } else {
                AppendNoSolution(rows, k, kind, status);
            }
            if (rows.size() >= kChunk) {
                Write(rows);
                rows.clear();
            }
        }
        Write(rows);
        return kExitNormal;
    }

    void AppendNoSolution(std::string& rows, std::size_t k, const PairKind& kind, PairStatus status)
    {
        const float first = pairs_.First(k);
        rows.append(" PAIR ").append(std::to_string(k + 1)).append(" (");
        rows.append(Trimmed(kPairLabels[kind.first])).append(" ").append(ShortNumber(first)).append(", ");
        rows.append(Trimmed(kPairLabels[kind.second])).append(" ").append(ShortNumber(pairs_.Second(k)));
        rows.append(") HAS NO SOLUTION: ").append(Reason(status, kind, first)).append("\n");
    }

    static std::string PairValueName(int k, Quantity quantity)
    {
        return "PAIR " + std::to_string(k + 1) + ", " + std::string(Trimmed(kPairLabels[quantity]));
    }

    bool ReadWhole(int& value, std::string_view what)
    {
        if (!Flushed()) {
            return false;
        }
        return (reader_.BeginRead() && reader_.Next(value)) || ReadFailed(what);
    }

    // Prints the "*ERR*" line of a failed read; always false. An input that
    // could not be read at all gave no answer to name: no line.
    bool ReadFailed(std::string_view what)
    {
        if (input_.bad()) {
            return false;
        }
        line_.assign("*ERR* ").append(what).append(": ");
        const std::string quoted = "\"" + reader_.Text() + "\"";
        switch (reader_.Problem()) {
        case ReadProblem::EndOfInput: line_.append("END OF INPUT"); break;
        case ReadProblem::NotWholeNumber: line_.append(quoted).append(" IS NOT A WHOLE NUMBER"); break;
        case ReadProblem::NotNumber: line_.append(quoted).append(" IS NOT A NUMBER"); break;
        case ReadProblem::OutOfRange: line_.append(quoted).append(" IS OUT OF RANGE"); break;
        case ReadProblem::TooLong: line_.append(quoted).append(" IS TOO LONG FOR A NUMBER"); break;
        case ReadProblem::LineTooLong: line_.append(quoted).append(" IS TOO LONG FOR A LINE"); break;
        case ReadProblem::None: line_.append("READ FAILED"); break;
        }
        line_.push_back('\n');
        Write(line_);
        output_.flush();
        return false;
    }

    // Shows everything written so far before the program waits for input. False when
    // the output can't be written: there is no one to answer, and the run ends.
    bool Flushed()
    {
        output_.flush();
        return static_cast<bool>(output_);
    }

    void Write(std::string_view text) { output_.write(text.data(), static_cast<std::streamsize>(text.size())); }

    static constexpr std::size_t kChunk = 1 << 16;

    std::istream& input_;
    FreeFormReader reader_;
    std::ostream& output_;
    int unitChoice_ = 0;
    float unitGravity_ = kMetricGravity;
    PairTable pairs_;
    std::string line_;
};

}  // namespace

int RunConsoleDialogue(std::istream& input, std::ostream& output, std::size_t mostPairs)
{
    ConsoleDialogue dialogue(input, output, mostPairs);
    return dialogue.Run();
}

}  // namespace atmos
