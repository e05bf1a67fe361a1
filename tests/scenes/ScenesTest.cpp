#include "scenes/Scenes.h"

#include <gtest/gtest.h>

namespace gw::scenes {
namespace {

class SceneTest : public testing::TestWithParam<std::string> {};

// The gallery and the benchmark are run by hand; this keeps their scripts in step with the game.
TEST_P(SceneTest, PlaysToItsEnd) {
    Director director(1280, 720, Rendering::Off);
    int shots = 0;
    director.onShot = [&shots](const std::string&) { ++shots; };
    sceneNamed(GetParam()).play(director);
    EXPECT_GT(shots, 0);
}

INSTANTIATE_TEST_SUITE_P(, SceneTest, testing::ValuesIn(sceneNames()),
                         [](const auto& scene) { return scene.param; });

} // namespace
} // namespace gw::scenes
