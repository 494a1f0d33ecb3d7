#include "app/assets/clips/characters/CharacterLooks.h"

#include "app/assets/clips/ClipPen.h"

namespace app {

namespace {

// The two leads: Mossa a ball with round ears and rosy cheeks, Tibbet a taller egg with three
// curls and a button nose. Their pink and blue are the ones the whole app is themed in.
constexpr CharacterLook MOSSA{
    .colour = {clippen::MOSSA_PINK, clippen::MOSSA_DEEP_PINK, 0x8A2C5C},
    .shape = {100, 100, 82, -108, 118},
    .crown = Crown::RoundEars,
    .antenna = false,
    .nose = false,
    .cheeks = true,
    .face = {36, -22, 24, 30, 28, 50, 26},
};
constexpr CharacterLook TIBBET{
    .colour = {clippen::TIBBET_BLUE, clippen::TIBBET_DEEP_BLUE, 0x1F4E6B},
    .shape = {88, 105, 70, -150, 118},
    .crown = Crown::Curls,
    .antenna = false,
    .nose = true,
    .cheeks = false,
    .face = {34, -30, 26, 32, 30, 56, 28},
};

// The done room's friends share the leads' face and differ in colour, shape and head: round
// yellow Fizzet, wide green Dallop with pointed ears, tall purple Lunket; each has an antenna.
constexpr CharacterLook FIZZET{
    .colour = {0xFFD23F, 0xF29A1F, 0x8A5B00},
    .shape = {96, 96, 80, -153, 114},
    .crown = Crown::RoundEars,
    .antenna = true,
    .nose = false,
    .cheeks = true,
    .face = {34, -22, 23, 29, 28, 48, 24},
};
constexpr CharacterLook DALLOP{
    .colour = {0x7BC950, 0x4F9B30, 0x2E5C1B},
    .shape = {100, 90, 84, -147, 108},
    .crown = Crown::PointyEars,
    .antenna = true,
    .nose = false,
    .cheeks = true,
    .face = {36, -22, 24, 28, 26, 54, 24},
};
constexpr CharacterLook LUNKET{
    .colour = {0x9B6DD6, 0x7449B5, 0x3D2468},
    .shape = {84, 104, 68, -161, 118},
    .crown = Crown::RoundEars,
    .antenna = true,
    .nose = false,
    .cheeks = true,
    .face = {32, -28, 23, 30, 30, 46, 24},
};

} // namespace

const CharacterLook& lookOf(Character who) {
    return who == Character::Mossa ? MOSSA : TIBBET;
}

const CharacterLook& lookOf(Friend who) {
    switch (who) {
    case Friend::Fizzet:
        return FIZZET;
    case Friend::Dallop:
        return DALLOP;
    case Friend::Lunket:
        break;
    }
    return LUNKET;
}

} // namespace app
