/*
 * Checks the easing curves at two levels: through CEasings::GetEasing, which picks a curve by its
 * Easing value, and by calling the curve families directly. Inner points are compared with
 * separately computed values to within 2e-6. Exact equality is kept for the ends, for one half and
 * for the joints between branches, where a slip would show as a jump in a tween. The remaining
 * tests cover numbers outside the enum and the families that Easing has no value for.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "tween/CEasings.h"
#include "tween/EasingCurves.h"

namespace Vantry::Tween {
namespace {

// Mirrored pairs (0.1 with 0.9, 0.25 with 0.75, 0.4 with 0.6), three on each side of one half, so
// both branches of every InOut are sampled. The expected arrays below follow this order index for
// index.
constexpr std::array<float, 6> kSamples = {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f};

// One curve with its value at each entry of kSamples. InCubic, for example, has 0.064 in third
// place because 0.4 cubed is 0.064.
struct CurveRow {
    Easing ease;
    std::array<double, 6> expected;
};

// Computed in double precision from the textbook definitions (each InOut built by mirroring its In), not from
// the formulas in the code.
const std::vector<CurveRow> kTable = {
    {Easing::InQuad, {0.01, 0.0625, 0.16, 0.36, 0.5625, 0.81}},
    {Easing::OutQuad, {0.19, 0.4375, 0.64, 0.84, 0.9375, 0.99}},
    {Easing::InOutQuad, {0.02, 0.125, 0.32, 0.68, 0.875, 0.98}},
    {Easing::InCubic, {0.001, 0.015625, 0.064, 0.216, 0.421875, 0.729}},
    {Easing::OutCubic, {0.271, 0.578125, 0.784, 0.936, 0.984375, 0.999}},
    {Easing::InOutCubic, {0.004, 0.0625, 0.256, 0.744, 0.9375, 0.996}},
    {Easing::InQuart, {0.0001, 0.00390625, 0.0256, 0.1296, 0.31640625, 0.6561}},
    {Easing::OutQuart, {0.3439, 0.68359375, 0.8704, 0.9744, 0.99609375, 0.9999}},
    {Easing::InOutQuart, {0.0008, 0.03125, 0.2048, 0.7952, 0.96875, 0.9992}},
    {Easing::InExpo, {0.001953125, 0.00552427173, 0.015625, 0.0625, 0.176776695, 0.5}},
    {Easing::OutExpo, {0.5, 0.823223305, 0.9375, 0.984375, 0.994475728, 0.998046875}},
    {Easing::InOutExpo, {0.001953125, 0.015625, 0.125, 0.875, 0.984375, 0.998046875}},
    {Easing::InCirc, {0.00501256289, 0.0317541634, 0.083484861, 0.2, 0.338562172, 0.564110106}},
    {Easing::OutCirc, {0.435889894, 0.661437828, 0.8, 0.916515139, 0.968245837, 0.994987437}},
    {Easing::InOutCirc, {0.0101020514, 0.0669872981, 0.2, 0.8, 0.933012702, 0.989897949}},
    {Easing::InQuint, {1e-05, 0.0009765625, 0.01024, 0.07776, 0.237304688, 0.59049}},
    {Easing::OutQuint, {0.40951, 0.762695312, 0.92224, 0.98976, 0.999023438, 0.99999}},
    {Easing::InOutQuint, {0.00016, 0.015625, 0.16384, 0.83616, 0.984375, 0.99984}},
    {Easing::InBounce, {0.011875, 0.02734375, 0.2275, 0.09, 0.52734375, 0.924375}},
    {Easing::OutBounce, {0.075625, 0.47265625, 0.91, 0.7725, 0.97265625, 0.988125}},
    {Easing::InOutBounce, {0.03, 0.1171875, 0.34875, 0.65125, 0.8828125, 0.97}},
    {Easing::InBack, {-0.01431422, -0.0641365625, -0.09935168, -0.02902752, 0.182590312, 0.59117202}},
    {Easing::OutBack, {0.40882798, 0.817409688, 1.02902752, 1.09935168, 1.06413656, 1.01431422}},
    {Easing::InOutBack, {-0.037518552, -0.0996818437, 0.089925792, 0.910074208, 1.09968184, 1.03751855}},
};

TEST(EasingTest, EveryCurveMatchesIndependentTable) {
    // Guards against a lost row: these 24 curves and Linear make up the 25 values that the next
    // test walks through.
    ASSERT_EQ(kTable.size(), 24u);
    for (const auto& row : kTable) {
        for (size_t i = 0; i < kSamples.size(); ++i) {
            EXPECT_NEAR(CEasings::GetEasing(kSamples[i], row.ease), row.expected[i], 2e-6)
                << "ease " << static_cast<int>(row.ease) << " at " << kSamples[i];
        }
    }
}

// Equality is exact because a tween has to begin and end right on its given values, whichever
// curve it uses.
TEST(EasingTest, EveryEasingValueHitsZeroAndOneExactly) {
    for (int e = 0; e <= 24; ++e) {
        EXPECT_EQ(CEasings::GetEasing(0.0f, static_cast<Easing>(e)), 0.0f) << "ease " << e;
        EXPECT_EQ(CEasings::GetEasing(1.0f, static_cast<Easing>(e)), 1.0f) << "ease " << e;
    }
}

TEST(EasingTest, LinearAndUnknownNumbersPassTimeThrough) {
    for (int e : {0, -1, 25, 1000}) {
        for (float t : {-0.5f, 0.0f, 0.3333f, 1.0f, 1.75f}) {
            EXPECT_EQ(CEasings::GetEasing(t, static_cast<Easing>(e)), t);
        }
    }
}

TEST(EasingTest, InOutAtHalfTakesTheSecondBranch) {
    // d = 1 is not below 1: the second formula, which in float lands on exactly one half for these curves.
    EXPECT_EQ(Quadratic::InOut(0.5f), 0.5f);
    EXPECT_EQ(CEasings::GetEasing(0.5f, Easing::InOutCubic), 0.5f);
    EXPECT_EQ(CEasings::GetEasing(0.5f, Easing::InOutQuart), 0.5f);
    EXPECT_EQ(CEasings::GetEasing(0.5f, Easing::InOutQuint), 0.5f);
    EXPECT_EQ(CEasings::GetEasing(0.5f, Easing::InOutCirc), 0.5f);
    EXPECT_EQ(CEasings::GetEasing(0.5f, Easing::InOutExpo), 0.5f);
    EXPECT_EQ(CEasings::GetEasing(0.5f, Easing::InOutBounce), 0.5f);
    // The first branch of Back would give 0.5 * 1 * (3.5949094 - 2.5949094); the second gives 0.5 * (1 *
    // (-3.5949094
    // + 2.5949094) + 2). Both are about one half; the second is exact.
    EXPECT_EQ(Back::InOut(0.5f), 0.5f);
    // Elastic's second branch at j = 0: 0.5 * sin(-0.1 * 2pi / 0.4) + 1 = 0.5; the first would give -0.5 *
    // -1.
    EXPECT_NEAR(Elastic::InOut(0.5f), 0.5f, 1e-6f);
}

TEST(EasingTest, BounceThresholdsAreStrict) {
    // At 2/2.75 the third hop is taken: in float it gives the value just below 1, the second hop would
    // give 1.
    EXPECT_EQ(Bounce::Out(0.72727275f), 0.99999994f);
    // One float step lower is still the second hop, centred on 1.5 / 2.75 with offset 0.75: 7.5625
    // * (0.5 / 2.75)^2 is 0.25, which brings it to 1.
    EXPECT_NEAR(Bounce::Out(std::nextafter(0.72727275f, 0.0f)), 1.0f, 1e-6f);
    // The other thresholds meet their neighbours exactly; the hop just below each still follows its own
    // parabola.
    EXPECT_EQ(Bounce::Out(0.36363637f), 1.0f);
    EXPECT_EQ(Bounce::Out(0.90909094f), 1.0f);
    // The first hop has no offset: 7.5625 * 0.09 = 0.680625.
    EXPECT_NEAR(Bounce::Out(0.3f), 7.5625 * 0.09, 1e-6);
    // Since 7.5625 is 2.75 squared, this is (2.2 - 2.25)^2 + 0.9375 = 0.94.
    EXPECT_NEAR(Bounce::Out(0.8f), 7.5625 * (0.8 - 2.25 / 2.75) * (0.8 - 2.25 / 2.75) + 0.9375, 1e-6);
    // The last hop, worked the same way: (2.6125 - 2.625)^2 + 0.984375 = 0.98453125.
    EXPECT_NEAR(Bounce::Out(0.95f), 7.5625 * (0.95 - 2.625 / 2.75) * (0.95 - 2.625 / 2.75) + 0.984375, 1e-6);
    // InOut splits on k < 0.5 and mirrors.
    EXPECT_NEAR(Bounce::InOut(0.2f), 0.5 * (1.0 - Bounce::Out(0.6f)), 1e-7);
}

// The bare curve 2^(10(k - 1)) gives 1/1024 at k = 0 and never reaches 0, so the ends have to be
// set apart from the formula. The last check shows the small step that remains right beside the
// pinned end.
TEST(EasingTest, ExpoEndsArePinned) {
    EXPECT_EQ(Exponential::In(0.0f), 0.0f);
    EXPECT_EQ(Exponential::Out(1.0f), 1.0f);
    EXPECT_EQ(Exponential::InOut(0.0f), 0.0f);
    EXPECT_EQ(Exponential::InOut(1.0f), 1.0f);
    // Close to but not at 0 is the curve itself.
    EXPECT_NEAR(Exponential::In(1e-6f), 1.0 / 1024.0, 1e-7);
}

// In dips about a tenth below its start and Out rises about a tenth above its end. The curve
// functions let this through; keeping a tween's value within its range is left to the lerp data.
TEST(EasingTest, BackOvershoots) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        lowest = std::min(lowest, Back::In(static_cast<float>(i) / 100.0f));
        highest = std::max(highest, Back::Out(static_cast<float>(i) / 100.0f));
    }
    EXPECT_NEAR(lowest, -0.1, 0.005);
    EXPECT_NEAR(highest, 1.1, 0.005);
}

// Sinusoidal and Elastic cannot be reached through GetEasing, so they are called directly at the
// same six points.
TEST(EasingTest, FamiliesWithoutEasingValues) {
    const std::array<double, 6> sinIn = {0.0123116594, 0.0761204675, 0.190983006,
                                         0.412214748,  0.617316568,  0.843565535};
    const std::array<double, 6> sinOut = {0.156434465, 0.382683432, 0.587785252,
                                          0.809016994, 0.923879533, 0.987688341};
    const std::array<double, 6> sinInOut = {0.0244717419, 0.146446609, 0.345491503,
                                            0.654508497,  0.853553391, 0.975528258};
    // The zeros at 0.1 and 0.9 are real points of the curve. With period 0.4 and shift 0.1 the
    // sine at 0.9 is sin(-0.2 * 2pi / 0.4) = sin(-pi) = 0, and at 0.1 it is sin(-5pi) = 0.
    const std::array<double, 6> elIn = {0.0, 0.00390625, -0.015625, 0.0625, -0.125, 0.0};
    const std::array<double, 6> elOut = {1.0, 1.125, 0.9375, 1.015625, 0.99609375, 1.0};
    const std::array<double, 6> elInOut = {0.001953125, 0.0, -0.125, 1.125, 1.0, 0.998046875};
    for (size_t i = 0; i < kSamples.size(); ++i) {
        const float k = kSamples[i];
        EXPECT_NEAR(Sinusoidal::In(k), sinIn[i], 2e-6);
        EXPECT_NEAR(Sinusoidal::Out(k), sinOut[i], 2e-6);
        EXPECT_NEAR(Sinusoidal::InOut(k), sinInOut[i], 2e-6);
        EXPECT_NEAR(Elastic::In(k), elIn[i], 2e-6);
        EXPECT_NEAR(Elastic::Out(k), elOut[i], 2e-6);
        EXPECT_NEAR(Elastic::InOut(k), elInOut[i], 2e-6);
    }
    EXPECT_EQ(Sinusoidal::In(0.0f), 0.0f);
    EXPECT_EQ(Sinusoidal::Out(1.0f), 1.0f);
    EXPECT_EQ(Elastic::In(0.0f), 0.0f);
    EXPECT_EQ(Elastic::Out(1.0f), 1.0f);
    // InOut has no pinned ends.
    EXPECT_NEAR(Elastic::InOut(0.0f), -0.00048828125, 1e-7);
    // The sine is 1 at both ends of InOut, which leaves 0.5 * 2^-10 = 0.00048828125: below 0 at
    // the start, above 1 at the end.
    EXPECT_NEAR(Elastic::InOut(1.0f), 1.00048828125, 1e-6);
    // The first half of the curve: 0.5 * (1 - sqrt(1 - 0.5^2)) = 0.0669873.
    EXPECT_NEAR(Circular::InOut(0.25f), 0.0669872981, 2e-6);
}

}  // namespace
}  // namespace Vantry::Tween
