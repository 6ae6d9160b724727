/*
 * Follows a job from its entry texts to an accepted, sorted job or to a refusal. readJob turns the
 * fields into numbers and throws at a text that is no number; checkAndSortJob then either returns
 * the Rejection to report or sorts the job in place. The last tests fix the German and English
 * wording for each rejection and for a conversion error.
 */
#include <spaltwerk/engine/job.h>

#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace spaltwerk::engine {
namespace {

using testing::jobFields;

// One set of entry fields and the outcome of its check. Fields that a case leaves out stay blank
// and read as 0, so whole_size_blank compares a part of 400 with a whole of 0.
struct CheckCase {
    const char* name;
    JobFields fields;
    // std::nullopt means that the job is accepted.
    std::optional<Rejection> expected;
};

// Cases named after a limit come in pairs around it: 1024 parts pass and 1025 do not. With 29
// pieces of 34, which add up to 986, a whole of 986 passes and one of 1000 does not.
class JobChecksTest : public ::testing::TestWithParam<CheckCase> {};

// The job is not const because the check also sorts it. A job can break several rules at once, and
// the expected value tells which one is reported.
TEST_P(JobChecksTest, RefusesWithTheFirstFailingCheck) {
    Job job = readJob(GetParam().fields);
    EXPECT_EQ(checkAndSortJob(job), GetParam().expected);
}

// The 29 smallest pieces are counted across sizes: 20 x 30 + 9 x 40 = 960 is less than 1000, so
// the job is refused. A negative count must not offset another one: 1500 - 2000 = -500 would pass
// a plain limit of 1024. Two counts of 2147483647 add up to 4294967294, which wraps to -2 in 32
// bits, so the sum needs a wider type. A count of 0 makes a pair incomplete only beside a complete
// pair; alone it counts as nothing entered.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobChecksTest,
    ::testing::Values(
        CheckCase{"all_blank", JobFields::blank(), Rejection::NothingEntered},
        CheckCase{"count_zero_only_pair",
                  jobFields({{"Groesse", "1000"}, {"TM1", "300"}, {"AM1", "0"}}),
                  Rejection::NothingEntered},
        CheckCase{"whole_size_blank", jobFields({{"TM3", "400"}, {"AM3", "2"}}),
                  Rejection::PartNotSmallerThanWhole},
        CheckCase{"part_as_long_as_whole",
                  jobFields({{"Groesse", "1000"}, {"TM1", "1000"}, {"AM1", "1"}}),
                  Rejection::PartNotSmallerThanWhole},
        CheckCase{"count_missing",
                  jobFields({{"Groesse", "1000"}, {"TM1", "500"}, {"TM2", "300"}, {"AM2", "2"}}),
                  Rejection::IncompletePair},
        CheckCase{"size_missing",
                  jobFields({{"Groesse", "1000"}, {"AM5", "4"}, {"TM2", "300"}, {"AM2", "2"}}),
                  Rejection::IncompletePair},
        CheckCase{
            "count_zero_beside_complete_pair",
            jobFields(
                {{"Groesse", "1000"}, {"TM1", "500"}, {"AM1", "0"}, {"TM2", "300"}, {"AM2", "2"}}),
            Rejection::IncompletePair},
        CheckCase{
            "negative_size_pasted",
            jobFields(
                {{"Groesse", "1000"}, {"TM1", "-5"}, {"AM1", "3"}, {"TM2", "300"}, {"AM2", "1"}}),
            Rejection::IncompletePair},
        CheckCase{"negative_count_hides_too_many_parts",
                  jobFields({{"Groesse", "1000"},
                             {"TM1", "600"},
                             {"AM1", "1500"},
                             {"TM2", "300"},
                             {"AM2", "-2000"}}),
                  Rejection::IncompletePair},
        CheckCase{"29_smallest_shorter_than_whole",
                  jobFields({{"Groesse", "1000"}, {"TM1", "34"}, {"AM1", "29"}}),
                  Rejection::TooManyPiecesPerWhole},
        CheckCase{"29_smallest_fill_whole_exactly",
                  jobFields({{"Groesse", "986"}, {"TM1", "34"}, {"AM1", "29"}}), std::nullopt},
        CheckCase{"fewer_than_29_pieces",
                  jobFields({{"Groesse", "1000"}, {"TM1", "34"}, {"AM1", "28"}}), std::nullopt},
        CheckCase{
            "29_smallest_across_sizes",
            jobFields(
                {{"Groesse", "1000"}, {"TM1", "30"}, {"AM1", "20"}, {"TM2", "40"}, {"AM2", "20"}}),
            Rejection::TooManyPiecesPerWhole},
        CheckCase{"1024_parts", jobFields({{"Groesse", "1000"}, {"TM1", "600"}, {"AM1", "1024"}}),
                  std::nullopt},
        CheckCase{"1025_parts", jobFields({{"Groesse", "1000"}, {"TM1", "600"}, {"AM1", "1025"}}),
                  Rejection::TooManyParts},
        CheckCase{"huge_counts_do_not_overflow",
                  jobFields({{"Groesse", "1000"},
                             {"TM1", "600"},
                             {"AM1", "2147483647"},
                             {"TM2", "700"},
                             {"AM2", "2147483647"}}),
                  Rejection::TooManyParts},
        CheckCase{"same_size_in_both_blocks",
                  jobFields({{"Groesse", "1000"},
                             {"TM1", "300"},
                             {"AM1", "1"},
                             {"TM12", "300"},
                             {"AM12", "1"}}),
                  Rejection::DuplicateSize},
        CheckCase{
            "negative_loss_accepted",
            jobFields({{"Groesse", "1000"}, {"Verlustname", "-7"}, {"TM1", "300"}, {"AM1", "1"}}),
            std::nullopt},
        CheckCase{"largest_numbers_accepted",
                  jobFields({{"Groesse", "2147483647"}, {"TM1", "2147483646"}, {"AM1", "1"}}),
                  std::nullopt}),
    [](const auto& info) { return info.param.name; });

// The fields are given out of order on purpose, so neither their order in the list nor their place
// in the grid already gives the sorted result.
TEST(JobTest, ReadsFieldsIntoTheirSlotsAndSortsLargestFirst) {
    Job job = readJob(jobFields({{"Groesse", "1000"},
                                 {"Verlustname", "3"},
                                 {"TM4", "250"},
                                 {"AM4", "3"},
                                 {"TM1", "700"},
                                 {"AM1", "2"},
                                 {"TM11", "400"},
                                 {"AM11", "5"}}));
    EXPECT_EQ(job.wholeSize, 1000);
    EXPECT_EQ(job.lossPerCut, 3);
    // Before sorting, the slot is the number in the field's name, so TM11 and AM11 land in slot
    // 11.
    EXPECT_EQ(job.sizes[11], 400);
    EXPECT_EQ(job.counts[11], 5);

    // The rows below are compared only for an accepted job, hence ASSERT.
    ASSERT_EQ(checkAndSortJob(job), std::nullopt);
    // Entry 0 stays 0 and the sorted types follow from 1 without gaps. Each count moves with its
    // size: 250 x 3 goes from slot 4 to slot 3, and 400 x 5 from slot 11 to slot 2. The remaining
    // entries are zero, so the comparison also shows that the old slots were emptied.
    const DemandRow sizes = {0, 700, 400, 250};
    const DemandRow counts = {0, 2, 5, 3};
    EXPECT_EQ(job.sizes, sizes);
    EXPECT_EQ(job.counts, counts);
}

// All three texts are bad, so the field named in the error shows which one was read first.
TEST(JobTest, ConversionErrorStopsAtTheFirstBadFieldInReadingOrder) {
    // Sizes are read before Groesse and Verlustname, counts after them.
    const JobFields fields = jobFields({{"AM1", "x"}, {"Verlustname", "1,5"}, {"TM19", "7 "}});
    try {
        readJob(fields);
        FAIL() << "expected a ConversionError";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.fieldName(), "TM19");
    }
}

// A rejection with its text in both languages. It needs no name, since one test loops over all
// cases.
struct MessageCase {
    Rejection rejection;
    const char* german;
    const char* english;
};

// The texts are compared byte for byte, with their leading and trailing blanks, so a change of
// wording has to be made here as well.
TEST(MessagesTest, EveryCheckHasItsGermanAndEnglishText) {
    const MessageCase cases[] = {
        {Rejection::NothingEntered, " Nichts eingegeben! ", " Nothing endered! "},
        {Rejection::PartNotSmallerThanWhole, " Eine Teilmenge ist größer wie das Ganze! ",
         " One subset ist greater than all! "},
        {Rejection::IncompletePair, " Teilmenge oder Anz. Teile ist nicht gefüllt! ",
         " Count or subset are empty! "},
        {Rejection::TooManyPiecesPerWhole, " Das Ganze kann max. nur 29 x geteilt werden! ",
         " Max. subsets in one all = 29! "},
        {Rejection::TooManyParts, " Max. 1024 Teile eingeben! ", " Enter max. 1024 Subsets! "},
        {Rejection::DuplicateSize, " Doppelte Teilgröße! ", " Double subset! "},
    };
    // The second argument picks the language: false for German, true for English.
    for (const MessageCase& c : cases) {
        EXPECT_EQ(rejectionMessage(c.rejection, false), c.german);
        EXPECT_EQ(rejectionMessage(c.rejection, true), c.english);
    }
}

// The text stands as typed, quotes and percent signs included.
TEST(MessagesTest, ConversionMessageQuotesTheFieldsText) {
    EXPECT_EQ(conversionMessage("12.5", false), "'12.5' ist keine gültige ganze Zahl.");
    EXPECT_EQ(conversionMessage("12.5", true), "'12.5' is not a valid whole number.");
    // The typed quote is neither doubled nor escaped, and "%1" is not taken for a placeholder, so
    // the typed quote simply follows the opening one.
    EXPECT_EQ(conversionMessage("'%1", true), "''%1' is not a valid whole number.");
    EXPECT_EQ(conversionMessage("", false), "'' ist keine gültige ganze Zahl.");
}

}  // namespace
}  // namespace spaltwerk::engine
