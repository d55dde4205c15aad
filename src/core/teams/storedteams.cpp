/*
 * Holds the stored XIs as one constant table and gives out either the whole list in order or the
 * record with a given list entry. The table is checked while compiling: predicates test each
 * record's texts, batting rows and bowling rows, and one more compares entries across records, so
 * an edit that breaks a rule stops the build. Bowlers are tied to batsmen by position, so
 * reordering an eleven means renumbering its bowling rows. The records live for the whole run,
 * which lets callers keep pointers and views into them.
 */
#include "core/teams/storedteams.h"

#include "core/teams/sidetables.h"

#include <algorithm>
#include <cstddef>

namespace tavelorn {

namespace {

// Each record: list entry, label, the eleven in batting order as {name, batting average}, then
// the five in bowling order as {batting position of the same player, bowling average}. Averages
// are in hundredths of a run.
// clang-format off
constexpr auto kStoredTeams = std::to_array<StoredTeam>({
    {"1931 New Zealand (in Eng)", "1931 New Zealand",
     {{{"JE Mills", 2275}, {"CS Dempster", 8650}, {"GL Weir", 2400}, {"JL Kerr", 1600},
       {"RC Blunt", 3700}, {"ML Page", 3550}, {"TC Lowry", 2425}, {"IB Cromb", 1500},
       {"CFW Allcott", 1950}, {"HG Vivian", 2700}, {"KC James", 750}}},
     {{{8, 4783}, {9, 12150}, {5, 19200}, {10, 3750}, {3, 3066}}}},
    {"1932 England (in Aus)", "1932 England",
     {{{"H Sutcliffe", 5500}, {"RES Wyatt", 4671}, {"WR Hammond", 5500}, {"Nawab Pataudi", 4066},
       {"M Leyland", 3400}, {"DR Jardine", 2211}, {"LEG Ames", 1614}, {"GOB Allen", 2328},
       {"H Larwood", 2416}, {"W Voce", 725}, {"H Verity", 2850}}},
     {{{9, 1951}, {8, 2823}, {11, 2463}, {10, 2713}, {3, 3233}}}},
    {"1932 Australia (Eng)", "1932 Australia",
     {{{"JHW Fingleton", 2616}, {"WM Woodfull", 3388}, {"LPJ O'Brien", 2175}, {"DG Bradman", 5657},
       {"SJ McCabe", 4277}, {"VY Richardson", 2790}, {"WAS Oldfield", 2720}, {"CV Grimmett", 700},
       {"TW Wall", 600}, {"WJ O'Reilly", 610}, {"H Ironmonger", 260}}},
     {{{10, 2681}, {11, 2713}, {9, 2556}, {8, 6520}, {5, 7166}}}},
    {"1948 Australia (in Eng)", "1948 Australia",
     {{{"AR Morris", 8700}, {"SG Barnes", 8225}, {"DG Bradman", 7257}, {"KR Miller", 2628},
       {"RN Harvey", 6650}, {"AL Hassett", 4428}, {"IW Johnson", 1020}, {"D Tallon", 2800},
       {"RR Lindwall", 3183}, {"WA Johnston", 2066}, {"ERH Toshack", 5100}}},
     {{{10, 2333}, {9, 1962}, {7, 6100}, {11, 3309}, {4, 2315}}}},
    {"1951 India (Eng)", "1951 India",
     {{{"P Roy", 5529}, {"MH Mankad", 3186}, {"HR Adhikari", 4050}, {"VS Hazare", 5783},
       {"DG Phadkar", 3780}, {"VL Manjrekar", 2650}, {"PR Umrigar", 4867}, {"PG Joshi", 2467},
       {"CS Nayudu", 1675}, {"SG Shinde", 3000}, {"Ghulam Ahmed", 900}}},
     {{{2, 1679}, {10, 3546}, {5, 4471}, {11, 2100}, {9, 6900}}}},
    {"1953 England (Aus)", "1953 England",
     {{{"L Hutton", 5537}, {"WJ Edrich", 3900}, {"TW Graveney", 2414}, {"DCS Compton", 3342},
       {"W Watson", 3360}, {"RT Simpson", 1850}, {"TE Bailey", 3171}, {"TG Evans", 2340},
       {"JH Wardle", 2850}, {"GAR Lock", 700}, {"AV Bedser", 1266}}},
     {{{11, 1749}, {9, 2646}, {7, 4838}, {10, 2063}, {4, 2100}}}},
    {"1955 New Zealand (in Ind)", "1955 New Zealand",
     {{{"B Sutcliffe", 8729}, {"JG Leggat", 3880}, {"JW Guy", 3478}, {"JR Reid", 7043},
       {"SN McGregor", 1563}, {"TG McMahon", 400}, {"AR MacGibbon", 2883}, {"AM Moir", 1120},
       {"HB Cave", 1740}, {"JC Alabaster", 1225}, {"JA Hayes", 200}}},
     {{{9, 5886}, {7, 7071}, {11, 4740}, {4, 4517}, {10, 16450}}}},
    {"1962 Australia (Eng)", "1962 Australia",
     {{{"WM Lawry", 3440}, {"RB Simpson", 4450}, {"NC O'Neill", 3440}, {"RN Harvey", 3950},
       {"PJP Burge", 6120}, {"BC Booth", 5050}, {"AK Davidson", 2250}, {"KD Mackay", 3700},
       {"R Benaud", 3240}, {"GD McKenzie", 740}, {"ATW Grout", 1150}}},
     {{{9, 4040}, {10, 3090}, {7, 2000}, {2, 4610}, {8, 5670}}}},
    {"1962 England (in Aus)", "1962 England",
     {{{"G Pullar", 2120}, {"DS Sheppard", 3300}, {"ER Dexter", 4810}, {"MC Cowdrey", 4370},
       {"KF Barrington", 7270}, {"TW Graveney", 1170}, {"PH Parfitt", 2800}, {"FJ Titmus", 3640},
       {"AC Smith", 2900}, {"FS Trueman", 2020}, {"JB Statham", 720}}},
     {{{8, 2930}, {11, 4460}, {10, 2600}, {3, 3390}, {5, 15900}}}},
    {"1965 South Africa (in Eng)", "1965 South Africa",
     {{{"EJ Barlow", 3116}, {"HR Lance", 2766}, {"DT Lindsay", 1533}, {"RG Pollock", 4850},
       {"KC Bland", 4766}, {"A Bacher", 3633}, {"van der Merwe", 1833}, {"R Dumbrill", 1500},
       {"JT Botten", 1093}, {"PM Pollock", 2900}, {"AH McKinnon", 1550}}},
     {{{10, 1830}, {9, 4212}, {11, 2800}, {8, 2525}, {1, 12500}}}},
    {"1968 India (in Aus)", "1968 India",
     {{{"FM Engineer", 2687}, {"MAK Pataudi", 5650}, {"AL Wadekar", 2650}, {"CG Borde", 2075},
       {"RF Surti", 4587}, {"ML Jaisimha", 4700}, {"S Abid Ali", 3737}, {"RG Nadkarni", 2425},
       {"EAS Prasanna", 1542}, {"BS Bedi", 716}, {"UN Kulkarni", 400}}},
     {{{9, 2744}, {5, 3520}, {7, 3775}, {10, 5275}, {11, 4000}}}},
    {"1971 Pakistan (in Eng)", "1971 Pakistan",
     {{{"Aftab Gul", 2650}, {"Sadiq Mohammad", 4100}, {"Zaheer Abbas", 9650}, {"Mushtaq Mohd", 4100},
       {"Majid Khan", 2200}, {"Asif Iqbal", 5333}, {"Intikhab Alam", 1200}, {"Salim Altaf", 3000},
       {"Wasim Bari", 2566}, {"Asif Masood", 33}, {"Pervez Sajjad", 900}}},
     {{{7, 4575}, {10, 2646}, {11, 5100}, {8, 1833}, {6, 2450}}}},
    {"1979 England (Ind)", "1979 England",
     {{{"JM Brearley", 1920}, {"G Boycott", 7560}, {"GA Gooch", 4140}, {"DI Gower", 7225},
       {"DW Randall", 2766}, {"IT Botham", 4880}, {"G Miller", 7600}, {"PH Edmonds", 2700},
       {"RW Taylor", 3250}, {"RGD Willis", 1000}, {"M Hendrick", 0}}},
     {{{6, 2360}, {8, 5383}, {11, 1816}, {10, 2980}, {7, 6800}}}},
    {"1979 India (in Eng)", "1979 India",
     {{{"SM Gavaskar", 7742}, {"CPS Chauhan", 2557}, {"DB Vengsarkar", 4150}, {"GR Viswanath", 4871},
       {"Yashpal Sharma", 2550}, {"M Amarnath", 1366}, {"Kapil Dev", 750}, {"KD Ghavri", 1433},
       {"B Reddy", 950}, {"S Venkat", 720}, {"BS Bedi", 50}}},
     {{{7, 3093}, {8, 5600}, {10, 5750}, {11, 3557}, {6, 5000}}}},
    {"1980 Australia (Ind)", "1980 Australia",
     {{{"J Dyson", 1540}, {"GM Wood", 3140}, {"GS Chappell", 7360}, {"KJ Hughes", 6600},
       {"AR Border", 4560}, {"KD Walters", 7200}, {"RW Marsh", 1660}, {"B Yardley", 525},
       {"DK Lillee", 1000}, {"LS Pascoe", 150}, {"JD Higgs", 567}}},
     {{{9, 2133}, {8, 3214}, {11, 1869}, {10, 3775}, {3, 2700}}}},
    {"1984 West Indies (Aus)", "1984 West Indies",
     {{{"CG Greenidge", 7860}, {"DL Haynes", 9360}, {"RB Richardson", 6540}, {"IVA Richards", 5360},
       {"CH Lloyd", 4250}, {"HA Gomes", 1467}, {"PJL Dujon", 4080}, {"RA Harper", 1400},
       {"MD Marshall", 1125}, {"J Garner", 2200}, {"MA Holding", 300}}},
     {{{10, 1687}, {9, 2286}, {8, 3030}, {11, 1885}, {6, 2583}}}},
    {"1985 England (Aus)", "1985 England",
     {{{"GA Gooch", 5411}, {"RT Robinson", 6125}, {"DI Gower", 8133}, {"MW Gatting", 8783},
       {"AJ Lamb", 3657}, {"IT Botham", 3125}, {"JE Emburey", 3250}, {"PR Downton", 1900},
       {"PH Edmonds", 940}, {"PJW Allott", 675}, {"RM Ellison", 200}}},
     {{{6, 2758}, {7, 2863}, {9, 3660}, {10, 5970}, {11, 1088}}}},
    {"1993 Australia (in Eng)", "1993 Australia",
     {{{"MA Taylor", 4280}, {"MJ Slater", 4160}, {"DC Boon", 6938}, {"ME Waugh", 6111},
       {"AR Border", 5413}, {"SR Waugh", 8320}, {"IA Healy", 5920}, {"SK Warne", 3767},
       {"PR Reiffel", 2067}, {"MG Hughes", 1520}, {"TBA May", 1150}}},
     {{{8, 2579}, {10, 2726}, {11, 2819}, {9, 2084}, {4, 16100}}}},
    {"1993 India (Eng)", "1993 India",
     {{{"M Prabhakar", 3250}, {"NS Sidhu", 5875}, {"VG Kambli", 10567}, {"SR Tendulkar", 10067},
       {"M Azharuddin", 7133}, {"PK Amre", 4900}, {"Kapil Dev", 5050}, {"KS More", 3000},
       {"A Kumble", 800}, {"RK Chauhan", 850}, {"SLV Raju", 100}}},
     {{{11, 2925}, {9, 1981}, {10, 3589}, {7, 1900}, {1, 2540}}}},
    {"1993 England (Aus)", "1993 England",
     {{{"GA Gooch", 5608}, {"MA Atherton", 4608}, {"GA Hick", 4267}, {"RA Smith", 2830},
       {"GP Thorpe", 4600}, {"AJ Stewart", 3150}, {"ARC Fraser", 2050}, {"AR Caddick", 1443},
       {"PM Such", 933}, {"MC Ilott", 700}, {"DE Malcolm", 150}}},
     {{{9, 3381}, {8, 9760}, {10, 5150}, {11, 2833}, {7, 1638}}}},
    {"1994 West Indies (Eng)", "1994 West Indies",
     {{{"DL Haynes", 3617}, {"JC Adams", 6233}, {"BC Lara", 9975}, {"KLT Arthurton", 3900},
       {"S Chanderpaul", 5760}, {"RB Richardson", 2717}, {"WKM Benjamin", 2300}, {"CEL Ambrose", 1517},
       {"KCG Benjamin", 1450}, {"JR Murray", 1150}, {"CA Walsh", 1050}}},
     {{{11, 3400}, {8, 1996}, {7, 4150}, {9, 2573}, {2, 4325}}}},
    {"1994 New Zealand (Pak)", "1994 New Zealand",
     {{{"BA Young", 3183}, {"BA Pocock", 650}, {"AH Jones", 4987}, {"KR Rutherford", 2033},
       {"MJ Greatbatch", 1750}, {"SA Thomson", 4120}, {"TE Blain", 2540}, {"MN Hart", 1250},
       {"CL Cairns", 2650}, {"SB Doull", 1560}, {"DK Morrison", 233}}},
     {{{10, 2767}, {9, 3100}, {11, 3840}, {8, 3720}, {6, 4300}}}},
    {"1994 South Africa (in Eng)", "1994 South Africa",
     {{{"AC Hudson", 5860}, {"G Kirsten", 3280}, {"WJ Cronje", 3800}, {"KC Wessels", 1780},
       {"PN Kirsten", 3760}, {"JN Rhodes", 3860}, {"BM McMillan", 3740}, {"DJ Richardson", 3500},
       {"CR Matthews", 2250}, {"P de Villiers", 500}, {"AA Donald", 1100}}},
     {{{10, 3600}, {9, 2331}, {11, 3542}, {7, 5350}, {3, 6100}}}},
    {"1994 Pakistan (Aus)", "1994 Pakistan",
     {{{"Saeed Anwar", 5233}, {"Aamer Sohail", 5467}, {"Zahid Fazal", 1025}, {"Salim Malik", 9283},
       {"Basit Ali", 350}, {"Inzamam-ul-Haq", 3000}, {"Rashid Latif", 2325}, {"Wasim Akram", 3100},
       {"Akram Raza", 1175}, {"Waqar Younis", 900}, {"Mushtaq Ahmed", 1575}}},
     {{{11, 4611}, {10, 2580}, {8, 2222}, {9, 9600}, {2, 3500}}}},
    {"1994 India (WI)", "1994 India",
     {{{"M Prabhakar", 3040}, {"NS Sidhu", 3733}, {"VG Kambli", 1066}, {"SR Tendulkar", 6700},
       {"M Azharuddin", 3560}, {"SV Manjrekar", 2983}, {"NR Mongia", 3050}, {"A Kumble", 2925},
       {"SLV Raju", 1000}, {"RK Chauhan", 300}, {"J Srinath", 4533}}},
     {{{9, 2315}, {8, 3146}, {11, 4212}, {10, 7133}, {1, 7450}}}},
    {"1994 West Indies (in Ind)", "1994 West Indies",
     {{{"PV Simmons", 1866}, {"SC Williams", 2280}, {"BC Lara", 3300}, {"JC Adams", 17333},
       {"CL Hooper", 4366}, {"KLT Arthurton", 4100}, {"JR Murray", 4825}, {"AC Cummins", 3350},
       {"CA Walsh", 600}, {"KCG Benjamin", 50}, {"CE Cuffy", 50}}},
     {{{9, 2123}, {10, 2882}, {5, 3555}, {8, 6600}, {11, 3800}}}},
});
// clang-format on

constexpr bool textsFit(const StoredTeam& team)
{
    // size() counts bytes, where characters() skips UTF-8 continuations. The two agree for the
    // plain ASCII texts of the table, but an accented letter would use up two of the allowance
    // here. A text exactly at its limit passes. Neither may be empty, since the entry is the key
    // and the label becomes the side's name in loadteam().
    return !team.listentry.empty() && team.listentry.size() <= kMaxListEntry && !team.label.empty()
        && team.label.size() <= kMaxLabel;
}

// A row left out of a record is still present in the array, with an empty name. The emptiness test
// is therefore what notices an eleven with only ten players; the array's length cannot.
constexpr bool battingFits(const StoredTeam& team)
{
    // Zero is a valid average, and an eleventh batsman in the table has it. A negative one must be
    // refused because formatAverage() builds its digits from the remainder: -25 would give
    // characters below '0'.
    return std::ranges::all_of(team.bat, [](const StoredBatsman& b) {
        return !b.name.empty() && b.name.size() <= kMaxBatsmanName && b.average >= 0;
    });
}

// A bowler must name one of the eleven, each at most once, and carry a name short enough for
// the bowling column.
constexpr bool bowlingFits(const StoredTeam& team)
{
    // Slot 0 stays unused so that a batting position can index the array directly. Bowling rows
    // for 10, 9, 7, 11 and 4 set those slots in turn and pass; a second 9 would find its slot
    // already set and fail.
    std::array<bool, kBatsmen + 1> taken{};
    for (int k = 1; k <= kBowlers; ++k) {
        const StoredBowler& b = team.bowl[static_cast<std::size_t>(k - 1)];
        // The range test must come before the position is used as an index: 12 would run past the
        // end of `taken`, whose last slot is 11.
        if (b.batsman < 1 || b.batsman > kBatsmen || b.average < 0)
            return false;
        // A reference, so that setting `seen` below marks the slot itself; with a copy, repeats
        // would go unnoticed.
        bool& seen = taken[static_cast<std::size_t>(b.batsman)];
        // A bowler's name has its own limit besides the batting one; buildXi() applies the same
        // limit to XIs built by hand.
        if (seen || team.bowlerName(k).size() > kMaxBowlerName)
            return false;
        seen = true;
    }
    return true;
}

// The list entry is the key a team is chosen by.
constexpr bool listEntriesUnique()
{
    // `j` starts past `i`, so each pair is compared once and no entry meets itself; 26 records
    // make 325 pairs. Labels may repeat: two records share "1994 West Indies" and differ only by
    // the notes "(Eng)" and "(in Ind)" in their entries.
    for (std::size_t i = 0; i < kStoredTeams.size(); ++i)
        for (std::size_t j = i + 1; j < kStoredTeams.size(); ++j)
            if (kStoredTeams[i].listentry == kStoredTeams[j].listentry)
                return false;
    return true;
}

// std::to_array takes its length from the records, so this comparison is what notices one added or
// dropped. The constant must change with the table, and the number in the message with it.
static_assert(kStoredTeams.size() == kStoredTeamCount, "the team list offers 26 stored XIs");
static_assert(std::ranges::all_of(kStoredTeams, textsFit), "list entry or label empty or too long");
static_assert(std::ranges::all_of(kStoredTeams, battingFits), "a batting row is missing or too long");
// This proves that the positions are in range and distinct, not that they point to the intended
// players. Exchanging batsmen 9 and 10 without touching the bowling rows would still compile, and
// their bowling averages would change owners.
static_assert(std::ranges::all_of(kStoredTeams, bowlingFits), "a bowling row is missing or invalid");
// Uniqueness is what lets findStoredTeam() stop at its first match.
static_assert(listEntriesUnique(), "two stored teams share a list entry");

} // namespace

// A record's place in this span is its team number in a TeamList, and custom teams are numbered
// after the last one. A record inserted in the middle therefore shifts the number of every later
// team, while one added at the end shifts only the custom teams.
std::span<const StoredTeam> storedTeams()
{
    return kStoredTeams;
}

// Compares whole entries, letter case included, from the front of the table. "1948 Australia (in
// Eng)" is found, but its label "1948 Australia" alone gives nullptr. buildXi() takes nullptr to
// mean that no stored XI has the name, and loadteam() returns on it before writing to the side
// tables.
const StoredTeam* findStoredTeam(std::string_view listentry)
{
    const auto it = std::ranges::find(kStoredTeams, listentry, &StoredTeam::listentry);
    // A std::array iterator need not be a pointer, so it is dereferenced and the address taken.
    // The result points into the table, not to a copy, and stays valid for the run.
    return it == kStoredTeams.end() ? nullptr : &*it;
}

} // namespace tavelorn
