// The weapons' sounds are heard: each lasts as long as it says (is-playing
// is answered from that) and is loud without clipping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/game/game.h"
#include "battle/squad/sounds_weapons.h"
#include "engine/audio/sounds.h"

namespace {

TEST(WeaponSounds, EachLastsItsDeclaredLengthAndIsLoudWithoutClipping) {
  game::make_world();  // registers the game's sounds
  for (const char* name : {battle::sound::kMachineGun, battle::sound::kShot, battle::sound::kSniper,
                           battle::sound::kKnife, battle::sound::kHit, battle::sound::kZombieDown,
                           battle::sound::kGib}) {
    SCOPED_TRACE(name);
    const int id = eng::Sounds::find(name);
    ASSERT_GE(id, 0);
    const eng::SoundDef& def = eng::Sounds::get(id);
    const std::vector<float> samples = def.synth();
    EXPECT_NEAR(static_cast<double>(samples.size()) / eng::kAudioRate, def.seconds, 0.02);
    float peak = 0;
    for (const float v : samples) {
      ASSERT_TRUE(std::isfinite(v));
      peak = std::max(peak, std::abs(v));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
  }
}

}  // namespace
