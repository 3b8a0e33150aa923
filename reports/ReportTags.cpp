#include "reports/ReportTags.hpp"

namespace TReportTags {

namespace {

TTagRange Range(int AFirst, int ALast) {
    return TTagRange(AFirst, ALast);
}

}  // namespace

const std::vector<TTagRange>& Documented() {
    // clang-format off
    static const std::vector<TTagRange> tags = {
        Range(2, 32), 34, Range(36, 59), Range(62, 84), Range(87, 99), Range(101, 106),
        Range(108, 131), Range(133, 136), Range(139, 143), Range(148, 152), 154, Range(156,
        159), Range(165, 175), Range(178, 184), Range(188, 189), Range(194, 195), 198,
        Range(200, 213), Range(215, 280), Range(282, 342), Range(344, 356), 358, Range(360,
        395), Range(397, 430)};
    // clang-format on
    return tags;
}

bool HasReport(int ATag) {
    for (const auto& range : Documented())
        if (range.Contains(ATag))
            return true;
    return false;
}

const std::vector<TSplit>& Splits() {
    static const std::vector<TSplit> splits = {{22, 2014}, {63, 2014},  {66, 2014},  {67, 2014},
                                               {70, 2014}, {116, 2014}, {159, 2014}, {262, 2015}};
    return splits;
}

bool SignsOnFinalDate(int ATag) {
    // clang-format off
    static const std::vector<TTagRange> tags = {
        4, 6, 9, Range(11, 13), Range(15, 17), 19, Range(36, 51), 63, 66, 67, 85, 90, 93, 95, 99,
        108, 113, 114, 116, 119, 125, 127, 128, 139, 142, 143, 149, 150, 158, 159, 162,
        Range(165, 167), 171, 172, 178, 184, 189, 195, 198, 200, 202, Range(204, 208), 215, 216,
        232, 235, 236, 239, 243, 244, 246, 247, 249, 256, 257, 263, 264, Range(271, 273), 277,
        278, 282, 330, 331, 335, 340, 342, 344, 346, 348, 358, 360, 366, 376, 377,
        Range(380, 385), 399, 404, Range(406, 410), 413, 414, Range(418, 421), Range(423, 425)};
    // clang-format on
    for (const auto& range : tags)
        if (range.Contains(ATag))
            return true;
    return false;
}

}  // namespace TReportTags
