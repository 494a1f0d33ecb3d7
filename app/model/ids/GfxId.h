/*
 * Gives the atlases' texture names as compile-time text and declares the helpers that build
 * numbered and highlighted names at run time. A sequence base goes through `frame` to become a
 * frame name, and an icon's frame goes through `selected` to become its highlighted twin; both
 * results are spelled like the constants listed here, so either route leads to the same name.
 * `frameFamilies` ties the bases to the length of their sequences, and `all` hands out the names
 * as one list. The constants need no set-up and no order of calls.
 */
#pragma once
// The texture names of the atlases. Views ask the texture assets for images and clips by these
// names, and the data tree's atlases are drawn under them. Each constant is its value in upper
// case.
//
// Four kinds: sequence bases, from which the asset service builds a clip of the numbered frames
// base + "0001", "0002", ...; those numbered frames; the gallery's five chairs; and single
// textures. Two-state skins end in "0001" (normal) and "0002" (selected or pressed); the sound
// icon's pair is muted, then sound on. A highlighted icon is its id with "_selected" before the
// last four characters (`selected`). The art icons have no highlighted twin, and the sequence
// base "end_room_chair" has no numbered frames: the chairs are "end_room_chair_01" to "_05".

#include <span>
#include <string>
#include <string_view>

namespace app {

// A base with its numbered frames, from "0001" up to `frameCount`.
struct GfxFrameFamily {
    // The text without its digits, because `frame` appends the counter to the base it is given:
    // "art_icon" and 1 give "art_icon0001", while passing "art_icon0001" would number the name a
    // second time. It is a view, so the characters must outlive the entry; the constants below
    // meet this, being string literals.
    std::string_view base;
    // Counting starts at 1, so this is both the number of frames and the last valid counter, and a
    // walk over a family has to include it. For "art_icon" the counters are 1 to 7, and neither 0
    // nor 8 names a frame. The default of 0 describes a family without frames, for which such a
    // walk does nothing.
    int frameCount = 0;
};

// Holds the constants and the helpers that work on them. The constants are views of string
// literals and stay valid for the whole run, so they can be stored by value. `frame` and
// `selected` return new strings instead: a view of such a result is valid only while that string
// lives. Adding a frame concerns three places that have to agree: its constant, its family's count
// in `frameFamilies` and the list from `all`.
class GfxId {
public:
    // The members are all static, so no object is ever needed; deleting the constructor turns an
    // attempt to create one into a compile error.
    GfxId() = delete;

    // Sequence bases.
    static constexpr std::string_view ART_ICON = "art_icon";
    // Frames 0001 to 0022, the same length as Mossa's snort, so a counter that is valid for one
    // character is valid for the other here. That does not hold for every pair of character
    // sequences: the home intro texts differ in length.
    static constexpr std::string_view CHAR_TIBBET_SNORT = "char_tibbet_snort";
    // Runs to "char_mossa_snort0022". The character's name sits in the middle of the base, so
    // swapping characters means choosing the other base, not adding a suffix.
    static constexpr std::string_view CHAR_MOSSA_SNORT = "char_mossa_snort";
    // The odd one among the bases: `frame` with 1 would give "end_room_chair0001", which is not a
    // name in this class, whereas the first chair is "end_room_chair_01", with an underscore and
    // two digits. Use the END_ROOM_CHAIR_01 to END_ROOM_CHAIR_05 constants for the chairs.
    static constexpr std::string_view END_ROOM_CHAIR = "end_room_chair";
    // 45 frames, as many as the dallop and lunket sequences, while the Mossa and Tibbet ones in
    // the same room have 28. Code that steps these clips side by side has to take the length from
    // each family: counter 29 is a frame here but not for Mossa.
    static constexpr std::string_view END_ROOM_CHARS_FIZZET = "end_room_chars_fizzet";
    // 28 frames. Not to be confused with "char_tibbet_snort": both show up under the character's
    // name, but this base begins with "end_room_chars_" and its sequence is six frames longer.
    static constexpr std::string_view END_ROOM_CHARS_TIBBET = "end_room_chars_tibbet";
    // 45 frames, "end_room_chars_dallop0001" to "end_room_chars_dallop0045".
    static constexpr std::string_view END_ROOM_CHARS_DALLOP = "end_room_chars_dallop";
    // 28 frames, matching Tibbet's sequence in the same room.
    static constexpr std::string_view END_ROOM_CHARS_MOSSA = "end_room_chars_mossa";
    // 45 frames. It is the last of the five "end_room_chars_" bases, which differ only in the
    // final word; no base is a prefix of another, so a prefix test tells their frames apart.
    static constexpr std::string_view END_ROOM_CHARS_LUNKET = "end_room_chars_lunket";
    // Eight frames, one more than Mossa's intro text. A shared constant for both would either drop
    // Tibbet's last frame or ask for a "home_mossa_intro_txt0008" that is not listed.
    static constexpr std::string_view HOME_TIBBET_INTRO_TXT = "home_tibbet_intro_txt";
    // Seven frames; the valid counters end at "home_mossa_intro_txt0007".
    static constexpr std::string_view HOME_MOSSA_INTRO_TXT = "home_mossa_intro_txt";
    // Five frames. The word "animated" separates these from the "interactive_icon_tibbet" names
    // further down, which number only three and have no base constant, so the two sets cannot
    // share a counter range.
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET =
        "interactive_animated_icon_tibbet";
    // The highlighted set has a base of its own, made by adding "_selected" at the end. `selected`
    // is meant for a numbered name and cannot produce it: it inserts before the last four
    // characters, which in a bare base are letters and not the counter. Number this base, or pass
    // a numbered icon to `selected`; both give "interactive_animated_icon_tibbet_selected0001" for
    // frame 1.
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET_SELECTED =
        "interactive_animated_icon_tibbet_selected";
    // Five frames, like Tibbet's. This text is also the beginning of the highlighted base, so a
    // test with `starts_with` on it accepts the normal and the highlighted names alike; check for
    // "_selected" as well where the two must be kept apart.
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA =
        "interactive_animated_icon_mossa";
    // Five frames, one for each normal icon, so an icon and its highlight have the same counter.
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA_SELECTED =
        "interactive_animated_icon_mossa_selected";
    // Twenty frames, as for Mossa. The ending "_ani" keeps the sequence apart from the single
    // texture "settings_btn_tibbet_bg", which shares the beginning of the name.
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI = "settings_btn_tibbet_ani";
    // Twenty frames, "settings_btn_mossa_ani0001" to "settings_btn_mossa_ani0020".
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI = "settings_btn_mossa_ani";
    // StickerModel sorts sticker ids into its common group by this same text, which it spells out
    // in `groupFor` and does not read from here. Renaming the atlas entries therefore means
    // changing both places; otherwise the ids would still register but join no group.
    static constexpr std::string_view STICKERS_ICON_COMMON = "stickers_icon_common";
    // Twelve frames, matching the normal common icons. Since it begins with
    // "stickers_icon_common", an id made from this base would also pass StickerModel's test for
    // the common group.
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED =
        "stickers_icon_common_selected";
    // Twelve frames, and the text by which `StickerModel::groupFor` recognises a Tibbet sticker.
    // The same dependency as for the common base applies: the literal there has to follow a change
    // here.
    static constexpr std::string_view STICKERS_ICON_TIBBET = "stickers_icon_tibbet";
    // Twelve frames. Frame 12 is "stickers_icon_tibbet_selected0012", the same result as inserting
    // "_selected" into "stickers_icon_tibbet0012".
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED =
        "stickers_icon_tibbet_selected";
    // Fifteen frames, three more than the common and Tibbet icons, so a loop written for twelve
    // would leave out Mossa's last three. It is also the prefix of StickerModel's Mossa group.
    static constexpr std::string_view STICKERS_ICON_MOSSA = "stickers_icon_mossa";
    // Fifteen frames, keeping one highlight for each of Mossa's icons.
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED = "stickers_icon_mossa_selected";

    // Numbered frames.
    static constexpr std::string_view ART_ICON0001 = "art_icon0001";
    // The counter has four digits in every numbered frame, padded with zeros, so the part before
    // it can be found by cutting four characters: "art_icon0002" without its last four is
    // "art_icon".
    static constexpr std::string_view ART_ICON0002 = "art_icon0002";
    static constexpr std::string_view ART_ICON0003 = "art_icon0003";
    static constexpr std::string_view ART_ICON0004 = "art_icon0004";
    static constexpr std::string_view ART_ICON0005 = "art_icon0005";
    static constexpr std::string_view ART_ICON0006 = "art_icon0006";
    // The last art icon; a new one would be 0008 and would raise this family's frame count from 7
    // to 8. These icons have no "_selected" names, so the result of `selected` for one of them,
    // "art_icon_selected0007", names no texture listed here.
    static constexpr std::string_view ART_ICON0007 = "art_icon0007";
    // Mossa's snort starts at 0001, not 0000. A zero-based frame index has to be raised by one
    // before it goes to `frame`: index 0 is this name and index 21 is "char_mossa_snort0022".
    static constexpr std::string_view CHAR_MOSSA_SNORT0001 = "char_mossa_snort0001";
    static constexpr std::string_view CHAR_MOSSA_SNORT0002 = "char_mossa_snort0002";
    static constexpr std::string_view CHAR_MOSSA_SNORT0003 = "char_mossa_snort0003";
    static constexpr std::string_view CHAR_MOSSA_SNORT0004 = "char_mossa_snort0004";
    static constexpr std::string_view CHAR_MOSSA_SNORT0005 = "char_mossa_snort0005";
    static constexpr std::string_view CHAR_MOSSA_SNORT0006 = "char_mossa_snort0006";
    static constexpr std::string_view CHAR_MOSSA_SNORT0007 = "char_mossa_snort0007";
    static constexpr std::string_view CHAR_MOSSA_SNORT0008 = "char_mossa_snort0008";
    static constexpr std::string_view CHAR_MOSSA_SNORT0009 = "char_mossa_snort0009";
    // The tenth frame takes one zero less and keeps the length of the name. That is why an
    // alphabetical sort also puts the frames in playing order: 0009 comes before 0010, whereas
    // unpadded 10 would sort before 9.
    static constexpr std::string_view CHAR_MOSSA_SNORT0010 = "char_mossa_snort0010";
    static constexpr std::string_view CHAR_MOSSA_SNORT0011 = "char_mossa_snort0011";
    static constexpr std::string_view CHAR_MOSSA_SNORT0012 = "char_mossa_snort0012";
    static constexpr std::string_view CHAR_MOSSA_SNORT0013 = "char_mossa_snort0013";
    static constexpr std::string_view CHAR_MOSSA_SNORT0014 = "char_mossa_snort0014";
    static constexpr std::string_view CHAR_MOSSA_SNORT0015 = "char_mossa_snort0015";
    static constexpr std::string_view CHAR_MOSSA_SNORT0016 = "char_mossa_snort0016";
    static constexpr std::string_view CHAR_MOSSA_SNORT0017 = "char_mossa_snort0017";
    static constexpr std::string_view CHAR_MOSSA_SNORT0018 = "char_mossa_snort0018";
    static constexpr std::string_view CHAR_MOSSA_SNORT0019 = "char_mossa_snort0019";
    static constexpr std::string_view CHAR_MOSSA_SNORT0020 = "char_mossa_snort0020";
    static constexpr std::string_view CHAR_MOSSA_SNORT0021 = "char_mossa_snort0021";
    // The end of this sequence, and the name the family's count has to lead to:
    // ("char_mossa_snort", 22).
    static constexpr std::string_view CHAR_MOSSA_SNORT0022 = "char_mossa_snort0022";
    // Tibbet's snort follows with the same 22 counters. Only the character's word changes against
    // Mossa's names, so the frames correspond one to one: counter 5 gives "char_tibbet_snort0005"
    // and "char_mossa_snort0005".
    static constexpr std::string_view CHAR_TIBBET_SNORT0001 = "char_tibbet_snort0001";
    static constexpr std::string_view CHAR_TIBBET_SNORT0002 = "char_tibbet_snort0002";
    static constexpr std::string_view CHAR_TIBBET_SNORT0003 = "char_tibbet_snort0003";
    static constexpr std::string_view CHAR_TIBBET_SNORT0004 = "char_tibbet_snort0004";
    static constexpr std::string_view CHAR_TIBBET_SNORT0005 = "char_tibbet_snort0005";
    static constexpr std::string_view CHAR_TIBBET_SNORT0006 = "char_tibbet_snort0006";
    static constexpr std::string_view CHAR_TIBBET_SNORT0007 = "char_tibbet_snort0007";
    static constexpr std::string_view CHAR_TIBBET_SNORT0008 = "char_tibbet_snort0008";
    static constexpr std::string_view CHAR_TIBBET_SNORT0009 = "char_tibbet_snort0009";
    static constexpr std::string_view CHAR_TIBBET_SNORT0010 = "char_tibbet_snort0010";
    static constexpr std::string_view CHAR_TIBBET_SNORT0011 = "char_tibbet_snort0011";
    static constexpr std::string_view CHAR_TIBBET_SNORT0012 = "char_tibbet_snort0012";
    static constexpr std::string_view CHAR_TIBBET_SNORT0013 = "char_tibbet_snort0013";
    static constexpr std::string_view CHAR_TIBBET_SNORT0014 = "char_tibbet_snort0014";
    static constexpr std::string_view CHAR_TIBBET_SNORT0015 = "char_tibbet_snort0015";
    static constexpr std::string_view CHAR_TIBBET_SNORT0016 = "char_tibbet_snort0016";
    static constexpr std::string_view CHAR_TIBBET_SNORT0017 = "char_tibbet_snort0017";
    static constexpr std::string_view CHAR_TIBBET_SNORT0018 = "char_tibbet_snort0018";
    static constexpr std::string_view CHAR_TIBBET_SNORT0019 = "char_tibbet_snort0019";
    static constexpr std::string_view CHAR_TIBBET_SNORT0020 = "char_tibbet_snort0020";
    static constexpr std::string_view CHAR_TIBBET_SNORT0021 = "char_tibbet_snort0021";
    // Counter 22 closes Tibbet's snort; 23 would be a well-formed name without a constant. The
    // digits alone do not show whether a frame exists, so the range has to be checked against the
    // family's count.
    static constexpr std::string_view CHAR_TIBBET_SNORT0022 = "char_tibbet_snort0022";
    // The first of Mossa's seven intro text frames. Like the other sequences it has no gaps, which
    // lets a base and one number describe the whole family.
    static constexpr std::string_view HOME_MOSSA_INTRO_TXT0001 = "home_mossa_intro_txt0001";
    static constexpr std::string_view HOME_MOSSA_INTRO_TXT0002 = "home_mossa_intro_txt0002";
    static constexpr std::string_view HOME_MOSSA_INTRO_TXT0003 = "home_mossa_intro_txt0003";
    static constexpr std::string_view HOME_MOSSA_INTRO_TXT0004 = "home_mossa_intro_txt0004";
    static constexpr std::string_view HOME_MOSSA_INTRO_TXT0005 = "home_mossa_intro_txt0005";
    static constexpr std::string_view HOME_MOSSA_INTRO_TXT0006 = "home_mossa_intro_txt0006";
    // Mossa's intro text ends here, one counter before Tibbet's.
    static constexpr std::string_view HOME_MOSSA_INTRO_TXT0007 = "home_mossa_intro_txt0007";
    // Tibbet's intro text, which shares counters 1 to 7 with Mossa's and then goes on by one
    // frame.
    static constexpr std::string_view HOME_TIBBET_INTRO_TXT0001 = "home_tibbet_intro_txt0001";
    static constexpr std::string_view HOME_TIBBET_INTRO_TXT0002 = "home_tibbet_intro_txt0002";
    static constexpr std::string_view HOME_TIBBET_INTRO_TXT0003 = "home_tibbet_intro_txt0003";
    static constexpr std::string_view HOME_TIBBET_INTRO_TXT0004 = "home_tibbet_intro_txt0004";
    static constexpr std::string_view HOME_TIBBET_INTRO_TXT0005 = "home_tibbet_intro_txt0005";
    static constexpr std::string_view HOME_TIBBET_INTRO_TXT0006 = "home_tibbet_intro_txt0006";
    static constexpr std::string_view HOME_TIBBET_INTRO_TXT0007 = "home_tibbet_intro_txt0007";
    // The extra frame without a Mossa counterpart. Code that switches characters in the middle of
    // the sequence has to allow for it: counter 8 is valid only on this side.
    static constexpr std::string_view HOME_TIBBET_INTRO_TXT0008 = "home_tibbet_intro_txt0008";
    // Mossa's 28 frames for the end room. The plural "chars" is part of the name; the snort frames
    // use the singular "char", so the prefix of one cannot be reused for the other.
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0001 = "end_room_chars_mossa0001";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0002 = "end_room_chars_mossa0002";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0003 = "end_room_chars_mossa0003";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0004 = "end_room_chars_mossa0004";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0005 = "end_room_chars_mossa0005";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0006 = "end_room_chars_mossa0006";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0007 = "end_room_chars_mossa0007";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0008 = "end_room_chars_mossa0008";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0009 = "end_room_chars_mossa0009";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0010 = "end_room_chars_mossa0010";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0011 = "end_room_chars_mossa0011";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0012 = "end_room_chars_mossa0012";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0013 = "end_room_chars_mossa0013";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0014 = "end_room_chars_mossa0014";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0015 = "end_room_chars_mossa0015";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0016 = "end_room_chars_mossa0016";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0017 = "end_room_chars_mossa0017";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0018 = "end_room_chars_mossa0018";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0019 = "end_room_chars_mossa0019";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0020 = "end_room_chars_mossa0020";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0021 = "end_room_chars_mossa0021";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0022 = "end_room_chars_mossa0022";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0023 = "end_room_chars_mossa0023";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0024 = "end_room_chars_mossa0024";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0025 = "end_room_chars_mossa0025";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0026 = "end_room_chars_mossa0026";
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0027 = "end_room_chars_mossa0027";
    // The last of Mossa's end room frames. With 28 frames against 45 for fizzet, dallop and
    // lunket, a common counter would run past this name for 17 steps.
    static constexpr std::string_view END_ROOM_CHARS_MOSSA0028 = "end_room_chars_mossa0028";
    // Tibbet's end room frames, with the same 28 counters as Mossa's. The pair can therefore share
    // a counter in this room.
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0001 = "end_room_chars_tibbet0001";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0002 = "end_room_chars_tibbet0002";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0003 = "end_room_chars_tibbet0003";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0004 = "end_room_chars_tibbet0004";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0005 = "end_room_chars_tibbet0005";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0006 = "end_room_chars_tibbet0006";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0007 = "end_room_chars_tibbet0007";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0008 = "end_room_chars_tibbet0008";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0009 = "end_room_chars_tibbet0009";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0010 = "end_room_chars_tibbet0010";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0011 = "end_room_chars_tibbet0011";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0012 = "end_room_chars_tibbet0012";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0013 = "end_room_chars_tibbet0013";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0014 = "end_room_chars_tibbet0014";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0015 = "end_room_chars_tibbet0015";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0016 = "end_room_chars_tibbet0016";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0017 = "end_room_chars_tibbet0017";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0018 = "end_room_chars_tibbet0018";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0019 = "end_room_chars_tibbet0019";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0020 = "end_room_chars_tibbet0020";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0021 = "end_room_chars_tibbet0021";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0022 = "end_room_chars_tibbet0022";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0023 = "end_room_chars_tibbet0023";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0024 = "end_room_chars_tibbet0024";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0025 = "end_room_chars_tibbet0025";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0026 = "end_room_chars_tibbet0026";
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0027 = "end_room_chars_tibbet0027";
    // Tibbet's end room sequence stops here, level with Mossa's; a frame added to one of them
    // alone would end that match.
    static constexpr std::string_view END_ROOM_CHARS_TIBBET0028 = "end_room_chars_tibbet0028";
    // The first of three sequences of 45 frames. They are listed family by family, each in
    // counting order, so the constants of one sequence stand together and a gap would be easy to
    // see.
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0001 = "end_room_chars_fizzet0001";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0002 = "end_room_chars_fizzet0002";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0003 = "end_room_chars_fizzet0003";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0004 = "end_room_chars_fizzet0004";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0005 = "end_room_chars_fizzet0005";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0006 = "end_room_chars_fizzet0006";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0007 = "end_room_chars_fizzet0007";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0008 = "end_room_chars_fizzet0008";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0009 = "end_room_chars_fizzet0009";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0010 = "end_room_chars_fizzet0010";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0011 = "end_room_chars_fizzet0011";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0012 = "end_room_chars_fizzet0012";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0013 = "end_room_chars_fizzet0013";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0014 = "end_room_chars_fizzet0014";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0015 = "end_room_chars_fizzet0015";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0016 = "end_room_chars_fizzet0016";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0017 = "end_room_chars_fizzet0017";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0018 = "end_room_chars_fizzet0018";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0019 = "end_room_chars_fizzet0019";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0020 = "end_room_chars_fizzet0020";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0021 = "end_room_chars_fizzet0021";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0022 = "end_room_chars_fizzet0022";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0023 = "end_room_chars_fizzet0023";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0024 = "end_room_chars_fizzet0024";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0025 = "end_room_chars_fizzet0025";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0026 = "end_room_chars_fizzet0026";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0027 = "end_room_chars_fizzet0027";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0028 = "end_room_chars_fizzet0028";
    // From this counter on the fizzet frames have no equal in the Mossa and Tibbet sequences,
    // which end at 0028. It is the first point at which code that assumes one length for the whole
    // room would go wrong.
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0029 = "end_room_chars_fizzet0029";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0030 = "end_room_chars_fizzet0030";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0031 = "end_room_chars_fizzet0031";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0032 = "end_room_chars_fizzet0032";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0033 = "end_room_chars_fizzet0033";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0034 = "end_room_chars_fizzet0034";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0035 = "end_room_chars_fizzet0035";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0036 = "end_room_chars_fizzet0036";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0037 = "end_room_chars_fizzet0037";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0038 = "end_room_chars_fizzet0038";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0039 = "end_room_chars_fizzet0039";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0040 = "end_room_chars_fizzet0040";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0041 = "end_room_chars_fizzet0041";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0042 = "end_room_chars_fizzet0042";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0043 = "end_room_chars_fizzet0043";
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0044 = "end_room_chars_fizzet0044";
    // Ends the fizzet sequence; its entry in the list of families has to say 45.
    static constexpr std::string_view END_ROOM_CHARS_FIZZET0045 = "end_room_chars_fizzet0045";
    // The dallop frames, again 1 to 45, so they can run on the same counter as the fizzet ones.
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0001 = "end_room_chars_dallop0001";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0002 = "end_room_chars_dallop0002";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0003 = "end_room_chars_dallop0003";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0004 = "end_room_chars_dallop0004";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0005 = "end_room_chars_dallop0005";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0006 = "end_room_chars_dallop0006";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0007 = "end_room_chars_dallop0007";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0008 = "end_room_chars_dallop0008";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0009 = "end_room_chars_dallop0009";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0010 = "end_room_chars_dallop0010";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0011 = "end_room_chars_dallop0011";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0012 = "end_room_chars_dallop0012";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0013 = "end_room_chars_dallop0013";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0014 = "end_room_chars_dallop0014";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0015 = "end_room_chars_dallop0015";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0016 = "end_room_chars_dallop0016";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0017 = "end_room_chars_dallop0017";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0018 = "end_room_chars_dallop0018";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0019 = "end_room_chars_dallop0019";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0020 = "end_room_chars_dallop0020";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0021 = "end_room_chars_dallop0021";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0022 = "end_room_chars_dallop0022";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0023 = "end_room_chars_dallop0023";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0024 = "end_room_chars_dallop0024";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0025 = "end_room_chars_dallop0025";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0026 = "end_room_chars_dallop0026";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0027 = "end_room_chars_dallop0027";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0028 = "end_room_chars_dallop0028";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0029 = "end_room_chars_dallop0029";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0030 = "end_room_chars_dallop0030";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0031 = "end_room_chars_dallop0031";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0032 = "end_room_chars_dallop0032";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0033 = "end_room_chars_dallop0033";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0034 = "end_room_chars_dallop0034";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0035 = "end_room_chars_dallop0035";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0036 = "end_room_chars_dallop0036";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0037 = "end_room_chars_dallop0037";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0038 = "end_room_chars_dallop0038";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0039 = "end_room_chars_dallop0039";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0040 = "end_room_chars_dallop0040";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0041 = "end_room_chars_dallop0041";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0042 = "end_room_chars_dallop0042";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0043 = "end_room_chars_dallop0043";
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0044 = "end_room_chars_dallop0044";
    // The last dallop frame. Dropping it would call for a count of 44, since a clip built from the
    // old count would still ask for this name.
    static constexpr std::string_view END_ROOM_CHARS_DALLOP0045 = "end_room_chars_dallop0045";
    // The lunket frames, the third sequence of 45 and the last of the end room's figures. The
    // chairs, tables and frame of the same room stand further down, because they are not counted
    // with four digits from a base.
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0001 = "end_room_chars_lunket0001";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0002 = "end_room_chars_lunket0002";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0003 = "end_room_chars_lunket0003";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0004 = "end_room_chars_lunket0004";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0005 = "end_room_chars_lunket0005";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0006 = "end_room_chars_lunket0006";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0007 = "end_room_chars_lunket0007";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0008 = "end_room_chars_lunket0008";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0009 = "end_room_chars_lunket0009";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0010 = "end_room_chars_lunket0010";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0011 = "end_room_chars_lunket0011";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0012 = "end_room_chars_lunket0012";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0013 = "end_room_chars_lunket0013";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0014 = "end_room_chars_lunket0014";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0015 = "end_room_chars_lunket0015";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0016 = "end_room_chars_lunket0016";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0017 = "end_room_chars_lunket0017";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0018 = "end_room_chars_lunket0018";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0019 = "end_room_chars_lunket0019";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0020 = "end_room_chars_lunket0020";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0021 = "end_room_chars_lunket0021";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0022 = "end_room_chars_lunket0022";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0023 = "end_room_chars_lunket0023";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0024 = "end_room_chars_lunket0024";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0025 = "end_room_chars_lunket0025";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0026 = "end_room_chars_lunket0026";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0027 = "end_room_chars_lunket0027";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0028 = "end_room_chars_lunket0028";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0029 = "end_room_chars_lunket0029";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0030 = "end_room_chars_lunket0030";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0031 = "end_room_chars_lunket0031";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0032 = "end_room_chars_lunket0032";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0033 = "end_room_chars_lunket0033";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0034 = "end_room_chars_lunket0034";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0035 = "end_room_chars_lunket0035";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0036 = "end_room_chars_lunket0036";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0037 = "end_room_chars_lunket0037";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0038 = "end_room_chars_lunket0038";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0039 = "end_room_chars_lunket0039";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0040 = "end_room_chars_lunket0040";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0041 = "end_room_chars_lunket0041";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0042 = "end_room_chars_lunket0042";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0043 = "end_room_chars_lunket0043";
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0044 = "end_room_chars_lunket0044";
    // The end of the lunket sequence. Together the five end room figures take 28 + 28 + 45 + 45 +
    // 45 = 191 names.
    static constexpr std::string_view END_ROOM_CHARS_LUNKET0045 = "end_room_chars_lunket0045";
    // Mossa's animated settings button, 20 frames. Here the counter follows "_ani" directly, so
    // the base passed to `frame` has to include that ending: "settings_btn_mossa" and 1 would give
    // "settings_btn_mossa0001", which is not listed.
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0001 = "settings_btn_mossa_ani0001";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0002 = "settings_btn_mossa_ani0002";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0003 = "settings_btn_mossa_ani0003";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0004 = "settings_btn_mossa_ani0004";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0005 = "settings_btn_mossa_ani0005";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0006 = "settings_btn_mossa_ani0006";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0007 = "settings_btn_mossa_ani0007";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0008 = "settings_btn_mossa_ani0008";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0009 = "settings_btn_mossa_ani0009";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0010 = "settings_btn_mossa_ani0010";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0011 = "settings_btn_mossa_ani0011";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0012 = "settings_btn_mossa_ani0012";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0013 = "settings_btn_mossa_ani0013";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0014 = "settings_btn_mossa_ani0014";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0015 = "settings_btn_mossa_ani0015";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0016 = "settings_btn_mossa_ani0016";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0017 = "settings_btn_mossa_ani0017";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0018 = "settings_btn_mossa_ani0018";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0019 = "settings_btn_mossa_ani0019";
    // The last of Mossa's button frames; Tibbet's sequence has the same length, so the two can
    // change places at any counter.
    static constexpr std::string_view SETTINGS_BTN_MOSSA_ANI0020 = "settings_btn_mossa_ani0020";
    // Tibbet's animated settings button, with frames that pair up with Mossa's from 0001 to 0020.
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0001 = "settings_btn_tibbet_ani0001";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0002 = "settings_btn_tibbet_ani0002";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0003 = "settings_btn_tibbet_ani0003";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0004 = "settings_btn_tibbet_ani0004";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0005 = "settings_btn_tibbet_ani0005";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0006 = "settings_btn_tibbet_ani0006";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0007 = "settings_btn_tibbet_ani0007";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0008 = "settings_btn_tibbet_ani0008";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0009 = "settings_btn_tibbet_ani0009";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0010 = "settings_btn_tibbet_ani0010";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0011 = "settings_btn_tibbet_ani0011";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0012 = "settings_btn_tibbet_ani0012";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0013 = "settings_btn_tibbet_ani0013";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0014 = "settings_btn_tibbet_ani0014";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0015 = "settings_btn_tibbet_ani0015";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0016 = "settings_btn_tibbet_ani0016";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0017 = "settings_btn_tibbet_ani0017";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0018 = "settings_btn_tibbet_ani0018";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0019 = "settings_btn_tibbet_ani0019";
    // Closes the button sequences. Counter 20 is the upper bound for both characters.
    static constexpr std::string_view SETTINGS_BTN_TIBBET_ANI0020 = "settings_btn_tibbet_ani0020";
    // Mossa's five animated icons. An icon's id is one of these numbered names and not the base,
    // because the base alone is no texture.
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA0001 =
        "interactive_animated_icon_mossa0001";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA0002 =
        "interactive_animated_icon_mossa0002";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA0003 =
        "interactive_animated_icon_mossa0003";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA0004 =
        "interactive_animated_icon_mossa0004";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA0005 =
        "interactive_animated_icon_mossa0005";
    // The highlight of "interactive_animated_icon_mossa0001". The marker stands before the digits
    // and not at the very end, which leaves the counter as the last four characters here too. A
    // name with "_selected" after the digits would match no constant.
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA_SELECTED0001 =
        "interactive_animated_icon_mossa_selected0001";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA_SELECTED0002 =
        "interactive_animated_icon_mossa_selected0002";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA_SELECTED0003 =
        "interactive_animated_icon_mossa_selected0003";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA_SELECTED0004 =
        "interactive_animated_icon_mossa_selected0004";
    // The fifth and last highlight. It equals both `selected` applied to
    // "interactive_animated_icon_mossa0005" and `frame` applied to the highlighted base with 5;
    // the order of numbering and highlighting does not change the result, as long as `selected`
    // gets a name that already has its number.
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_MOSSA_SELECTED0005 =
        "interactive_animated_icon_mossa_selected0005";
    // Tibbet's five animated icons, under the same counters as Mossa's.
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET0001 =
        "interactive_animated_icon_tibbet0001";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET0002 =
        "interactive_animated_icon_tibbet0002";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET0003 =
        "interactive_animated_icon_tibbet0003";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET0004 =
        "interactive_animated_icon_tibbet0004";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET0005 =
        "interactive_animated_icon_tibbet0005";
    // Tibbet's highlights. Each normal icon needs its partner here: a sixth icon without a sixth
    // highlight would have `selected` build a name for which there is no texture.
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET_SELECTED0001 =
        "interactive_animated_icon_tibbet_selected0001";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET_SELECTED0002 =
        "interactive_animated_icon_tibbet_selected0002";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET_SELECTED0003 =
        "interactive_animated_icon_tibbet_selected0003";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET_SELECTED0004 =
        "interactive_animated_icon_tibbet_selected0004";
    static constexpr std::string_view INTERACTIVE_ANIMATED_ICON_TIBBET_SELECTED0005 =
        "interactive_animated_icon_tibbet_selected0005";
    // The twelve common sticker icons. StickerModel derives such ids from file names: a file
    // "stickers_common0001.png" has the name "stickers_common0001", and replacing its first
    // "stickers_" by "stickers_icon_" gives exactly this text. The number in the file name
    // therefore decides which icon a sticker gets.
    static constexpr std::string_view STICKERS_ICON_COMMON0001 = "stickers_icon_common0001";
    static constexpr std::string_view STICKERS_ICON_COMMON0002 = "stickers_icon_common0002";
    static constexpr std::string_view STICKERS_ICON_COMMON0003 = "stickers_icon_common0003";
    static constexpr std::string_view STICKERS_ICON_COMMON0004 = "stickers_icon_common0004";
    static constexpr std::string_view STICKERS_ICON_COMMON0005 = "stickers_icon_common0005";
    static constexpr std::string_view STICKERS_ICON_COMMON0006 = "stickers_icon_common0006";
    static constexpr std::string_view STICKERS_ICON_COMMON0007 = "stickers_icon_common0007";
    static constexpr std::string_view STICKERS_ICON_COMMON0008 = "stickers_icon_common0008";
    static constexpr std::string_view STICKERS_ICON_COMMON0009 = "stickers_icon_common0009";
    static constexpr std::string_view STICKERS_ICON_COMMON0010 = "stickers_icon_common0010";
    static constexpr std::string_view STICKERS_ICON_COMMON0011 = "stickers_icon_common0011";
    // The last common icon. An image numbered 0013 would still be registered as a common sticker,
    // since the group test looks only at the beginning of the id, but its icon name would have no
    // constant here.
    static constexpr std::string_view STICKERS_ICON_COMMON0012 = "stickers_icon_common0012";
    // The highlights of the common icons, in the same order and with the same numbers.
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0001 =
        "stickers_icon_common_selected0001";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0002 =
        "stickers_icon_common_selected0002";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0003 =
        "stickers_icon_common_selected0003";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0004 =
        "stickers_icon_common_selected0004";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0005 =
        "stickers_icon_common_selected0005";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0006 =
        "stickers_icon_common_selected0006";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0007 =
        "stickers_icon_common_selected0007";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0008 =
        "stickers_icon_common_selected0008";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0009 =
        "stickers_icon_common_selected0009";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0010 =
        "stickers_icon_common_selected0010";
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0011 =
        "stickers_icon_common_selected0011";
    // Closes the common highlights at twelve, equal to the number of normal icons.
    static constexpr std::string_view STICKERS_ICON_COMMON_SELECTED0012 =
        "stickers_icon_common_selected0012";
    // Tibbet's twelve sticker icons. "stickers_tibbet0001" as a file name leads here, and the
    // beginning "stickers_icon_tibbet" then puts the id into Tibbet's group.
    static constexpr std::string_view STICKERS_ICON_TIBBET0001 = "stickers_icon_tibbet0001";
    static constexpr std::string_view STICKERS_ICON_TIBBET0002 = "stickers_icon_tibbet0002";
    static constexpr std::string_view STICKERS_ICON_TIBBET0003 = "stickers_icon_tibbet0003";
    static constexpr std::string_view STICKERS_ICON_TIBBET0004 = "stickers_icon_tibbet0004";
    static constexpr std::string_view STICKERS_ICON_TIBBET0005 = "stickers_icon_tibbet0005";
    static constexpr std::string_view STICKERS_ICON_TIBBET0006 = "stickers_icon_tibbet0006";
    static constexpr std::string_view STICKERS_ICON_TIBBET0007 = "stickers_icon_tibbet0007";
    static constexpr std::string_view STICKERS_ICON_TIBBET0008 = "stickers_icon_tibbet0008";
    static constexpr std::string_view STICKERS_ICON_TIBBET0009 = "stickers_icon_tibbet0009";
    static constexpr std::string_view STICKERS_ICON_TIBBET0010 = "stickers_icon_tibbet0010";
    static constexpr std::string_view STICKERS_ICON_TIBBET0011 = "stickers_icon_tibbet0011";
    static constexpr std::string_view STICKERS_ICON_TIBBET0012 = "stickers_icon_tibbet0012";
    // Tibbet's highlighted sticker icons. The inserted word makes these names nine characters
    // longer than the normal ones, so code that cuts names at fixed positions should count from
    // the end, where the four digits always are.
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0001 =
        "stickers_icon_tibbet_selected0001";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0002 =
        "stickers_icon_tibbet_selected0002";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0003 =
        "stickers_icon_tibbet_selected0003";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0004 =
        "stickers_icon_tibbet_selected0004";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0005 =
        "stickers_icon_tibbet_selected0005";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0006 =
        "stickers_icon_tibbet_selected0006";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0007 =
        "stickers_icon_tibbet_selected0007";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0008 =
        "stickers_icon_tibbet_selected0008";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0009 =
        "stickers_icon_tibbet_selected0009";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0010 =
        "stickers_icon_tibbet_selected0010";
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0011 =
        "stickers_icon_tibbet_selected0011";
    // The twelfth and last of Tibbet's highlights.
    static constexpr std::string_view STICKERS_ICON_TIBBET_SELECTED0012 =
        "stickers_icon_tibbet_selected0012";
    // Mossa's sticker icons, the longest of the three sticker sets. "stickers_mossa0001" as a file
    // name becomes this id.
    static constexpr std::string_view STICKERS_ICON_MOSSA0001 = "stickers_icon_mossa0001";
    static constexpr std::string_view STICKERS_ICON_MOSSA0002 = "stickers_icon_mossa0002";
    static constexpr std::string_view STICKERS_ICON_MOSSA0003 = "stickers_icon_mossa0003";
    static constexpr std::string_view STICKERS_ICON_MOSSA0004 = "stickers_icon_mossa0004";
    static constexpr std::string_view STICKERS_ICON_MOSSA0005 = "stickers_icon_mossa0005";
    static constexpr std::string_view STICKERS_ICON_MOSSA0006 = "stickers_icon_mossa0006";
    static constexpr std::string_view STICKERS_ICON_MOSSA0007 = "stickers_icon_mossa0007";
    static constexpr std::string_view STICKERS_ICON_MOSSA0008 = "stickers_icon_mossa0008";
    static constexpr std::string_view STICKERS_ICON_MOSSA0009 = "stickers_icon_mossa0009";
    static constexpr std::string_view STICKERS_ICON_MOSSA0010 = "stickers_icon_mossa0010";
    static constexpr std::string_view STICKERS_ICON_MOSSA0011 = "stickers_icon_mossa0011";
    static constexpr std::string_view STICKERS_ICON_MOSSA0012 = "stickers_icon_mossa0012";
    // Counters 13 to 15 exist for Mossa only. A list of icons has to be sized by its own group,
    // because "stickers_icon_common0013" and "stickers_icon_tibbet0013" are not among the names.
    static constexpr std::string_view STICKERS_ICON_MOSSA0013 = "stickers_icon_mossa0013";
    static constexpr std::string_view STICKERS_ICON_MOSSA0014 = "stickers_icon_mossa0014";
    static constexpr std::string_view STICKERS_ICON_MOSSA0015 = "stickers_icon_mossa0015";
    // Mossa's highlights, which run to 15 along with the normal icons.
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0001 =
        "stickers_icon_mossa_selected0001";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0002 =
        "stickers_icon_mossa_selected0002";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0003 =
        "stickers_icon_mossa_selected0003";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0004 =
        "stickers_icon_mossa_selected0004";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0005 =
        "stickers_icon_mossa_selected0005";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0006 =
        "stickers_icon_mossa_selected0006";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0007 =
        "stickers_icon_mossa_selected0007";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0008 =
        "stickers_icon_mossa_selected0008";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0009 =
        "stickers_icon_mossa_selected0009";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0010 =
        "stickers_icon_mossa_selected0010";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0011 =
        "stickers_icon_mossa_selected0011";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0012 =
        "stickers_icon_mossa_selected0012";
    // Highlights for the three icons that Mossa has beyond the other groups; they have to be kept
    // for as long as icons 13 to 15 are.
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0013 =
        "stickers_icon_mossa_selected0013";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0014 =
        "stickers_icon_mossa_selected0014";
    static constexpr std::string_view STICKERS_ICON_MOSSA_SELECTED0015 =
        "stickers_icon_mossa_selected0015";

    // The gallery room's chairs.
    static constexpr std::string_view END_ROOM_CHAIR_01 = "end_room_chair_01";
    // The chairs are told apart by an underscore and two digits. Neither helper fits them: `frame`
    // writes four digits without an underscore, and `selected` would split the name at "r_02",
    // inside the word "chair".
    static constexpr std::string_view END_ROOM_CHAIR_02 = "end_room_chair_02";
    static constexpr std::string_view END_ROOM_CHAIR_03 = "end_room_chair_03";
    static constexpr std::string_view END_ROOM_CHAIR_04 = "end_room_chair_04";
    // The fifth and last chair. The chairs are separate pictures and not steps of a clip, which is
    // why their number does not appear as a frame count.
    static constexpr std::string_view END_ROOM_CHAIR_05 = "end_room_chair_05";

    // Single textures.
    static constexpr std::string_view CORNER_SPLAT_BLUE_01 = "corner_splat_blue_01";
    // The corner splats carry "_01" although there is one for each colour, so the suffix is a
    // fixed part of the name and has to be written out. Pink and blue have a third colour beside
    // them here, yellow, which the "splash_" names lack.
    static constexpr std::string_view CORNER_SPLAT_PINK_01 = "corner_splat_pink_01";
    static constexpr std::string_view CORNER_SPLAT_YELLOW_01 = "corner_splat_yellow_01";
    // The two states of the back button. They look like sequence frames, and `frame` can spell
    // them from the text "done_menu_btn_back" with 1 or 2, but this class has no base constant for
    // them: they are skins to choose between, not a clip to play.
    static constexpr std::string_view DONE_MENU_BTN_BACK0001 = "done_menu_btn_back0001";
    static constexpr std::string_view DONE_MENU_BTN_BACK0002 = "done_menu_btn_back0002";
    // One background without a number, and so without a pressed state of its own; a lookup that
    // adds a state counter to it would give a name that is not listed.
    static constexpr std::string_view DONE_MENU_BTN_BG = "done_menu_btn_bg";
    // The save button's two states, numbered as for the back button, so one rule can skin both.
    static constexpr std::string_view DONE_MENU_BTN_SAVE0001 = "done_menu_btn_save0001";
    static constexpr std::string_view DONE_MENU_BTN_SAVE0002 = "done_menu_btn_save0002";
    static constexpr std::string_view DONE_MENU_CHAR_BG = "done_menu_char_bg";
    // Three arrows, so the counter is more than a normal and pressed switch here. Code that treats
    // each numbered skin as a pair would never reach the third.
    static constexpr std::string_view DRAWER_GEN_BTN_ARROW0001 = "drawer_gen_btn_arrow0001";
    static constexpr std::string_view DRAWER_GEN_BTN_ARROW0002 = "drawer_gen_btn_arrow0002";
    static constexpr std::string_view DRAWER_GEN_BTN_ARROW0003 = "drawer_gen_btn_arrow0003";
    static constexpr std::string_view DRAWER_GEN_BTN_BORDER = "drawer_gen_btn_border";
    static constexpr std::string_view DRAWER_LOWER_BTN_UP_BORDER = "drawer_lower_btn_up_border";
    // The lower drawer's curve has three fills but only two lines, so the numbers do not pair up
    // throughout: "drawer_lower_curve_line_03" is not among the names.
    static constexpr std::string_view DRAWER_LOWER_CURVE_FILL_01 = "drawer_lower_curve_fill_01";
    static constexpr std::string_view DRAWER_LOWER_CURVE_FILL_02 = "drawer_lower_curve_fill_02";
    static constexpr std::string_view DRAWER_LOWER_CURVE_FILL_03 = "drawer_lower_curve_fill_03";
    static constexpr std::string_view DRAWER_LOWER_CURVE_LINE_01 = "drawer_lower_curve_line_01";
    static constexpr std::string_view DRAWER_LOWER_CURVE_LINE_02 = "drawer_lower_curve_line_02";
    static constexpr std::string_view DRAWER_LOWER_HANDLE = "drawer_lower_handle";
    // The two brush fills are told apart by a word, "fill" or "rainbow", and not by a number. The
    // doubled "fill_fill" is the real spelling: the first belongs to the common part of both
    // names, the second is the variant.
    static constexpr std::string_view DRAWER_LOWER_TOOLS_BRUSH_FILL_FILL =
        "drawer_lower_tools_brush_fill_fill";
    static constexpr std::string_view DRAWER_LOWER_TOOLS_BRUSH_FILL_RAINBOW =
        "drawer_lower_tools_brush_fill_rainbow";
    // The brush shape has two numbered textures and goes together with the fills above through the
    // common beginning "drawer_lower_tools_brush_".
    static constexpr std::string_view DRAWER_LOWER_TOOLS_BRUSH_SHAPE0001 =
        "drawer_lower_tools_brush_shape0001";
    static constexpr std::string_view DRAWER_LOWER_TOOLS_BRUSH_SHAPE0002 =
        "drawer_lower_tools_brush_shape0002";
    // Four textures for the lower drawer's bucket, against two for "drawer_tools_bucket" further
    // down. The names differ only by "lower_", so leaving out that word with counter 3 or 4 leads
    // to a texture that is not listed.
    static constexpr std::string_view DRAWER_LOWER_TOOLS_BUCKET0001 =
        "drawer_lower_tools_bucket0001";
    static constexpr std::string_view DRAWER_LOWER_TOOLS_BUCKET0002 =
        "drawer_lower_tools_bucket0002";
    static constexpr std::string_view DRAWER_LOWER_TOOLS_BUCKET0003 =
        "drawer_lower_tools_bucket0003";
    static constexpr std::string_view DRAWER_LOWER_TOOLS_BUCKET0004 =
        "drawer_lower_tools_bucket0004";
    // Four art textures, where the other numbered "drawer_tools_" names have two. A button class
    // that picks 0001 or 0002 by its state covers only the first half of these.
    static constexpr std::string_view DRAWER_TOOLS_ART0001 = "drawer_tools_art0001";
    static constexpr std::string_view DRAWER_TOOLS_ART0002 = "drawer_tools_art0002";
    static constexpr std::string_view DRAWER_TOOLS_ART0003 = "drawer_tools_art0003";
    static constexpr std::string_view DRAWER_TOOLS_ART0004 = "drawer_tools_art0004";
    // From here the drawer's tools come in pairs of normal and selected. A tool's state can thus
    // be turned into a counter, 1 or 2, and the selected skin has no "_selected" in its name,
    // unlike the sticker and interactive icons.
    static constexpr std::string_view DRAWER_TOOLS_BRUSH0001 = "drawer_tools_brush0001";
    static constexpr std::string_view DRAWER_TOOLS_BRUSH0002 = "drawer_tools_brush0002";
    static constexpr std::string_view DRAWER_TOOLS_BUCKET0001 = "drawer_tools_bucket0001";
    static constexpr std::string_view DRAWER_TOOLS_BUCKET0002 = "drawer_tools_bucket0002";
    // A pair like the other tools. `selected` does not apply to it: for "drawer_tools_dino0001" it
    // would give "drawer_tools_dino_selected0001", while the selected skin is
    // "drawer_tools_dino0002".
    static constexpr std::string_view DRAWER_TOOLS_DINO0001 = "drawer_tools_dino0001";
    static constexpr std::string_view DRAWER_TOOLS_DINO0002 = "drawer_tools_dino0002";
    // The only "drawer_tools_" name without a number, so it has a single look and must be used as
    // it stands.
    static constexpr std::string_view DRAWER_TOOLS_DONE = "drawer_tools_done";
    static constexpr std::string_view DRAWER_TOOLS_ERASER0001 = "drawer_tools_eraser0001";
    static constexpr std::string_view DRAWER_TOOLS_ERASER0002 = "drawer_tools_eraser0002";
    static constexpr std::string_view DRAWER_TOOLS_TEDDY0001 = "drawer_tools_teddy0001";
    static constexpr std::string_view DRAWER_TOOLS_TEDDY0002 = "drawer_tools_teddy0002";
    // A pair again; the second name is reached by changing the counter and leaving the rest of the
    // text alone.
    static constexpr std::string_view DRAWER_TOOLS_TRUMPET0001 = "drawer_tools_trumpet0001";
    static constexpr std::string_view DRAWER_TOOLS_TRUMPET0002 = "drawer_tools_trumpet0002";
    static constexpr std::string_view DRAWER_TOOLS_WAND0001 = "drawer_tools_wand0001";
    static constexpr std::string_view DRAWER_TOOLS_WAND0002 = "drawer_tools_wand0002";
    // A single texture despite its name: "frame" here is part of the picture's name and has
    // nothing to do with the numbered frames or with the `frame` helper.
    static constexpr std::string_view END_ROOM_FRAME = "end_room_frame";
    static constexpr std::string_view END_ROOM_LOGO = "end_room_logo";
    // Three tables numbered in the same way as the chairs, with an underscore and two digits, but
    // without a constant for the common part "end_room_table".
    static constexpr std::string_view END_ROOM_TABLE_01 = "end_room_table_01";
    static constexpr std::string_view END_ROOM_TABLE_02 = "end_room_table_02";
    static constexpr std::string_view END_ROOM_TABLE_03 = "end_room_table_03";
    static constexpr std::string_view GEN_BRUSH_PINK = "gen_brush_pink";
    static constexpr std::string_view GEN_PEN_PINK = "gen_pen_pink";
    static constexpr std::string_view GEN_SMALL_ARROW_UP = "gen_small_arrow_up";
    static constexpr std::string_view HELP_BAR_BOTTOM = "help_bar_bottom";
    // The digits follow "arrow" without an underscore, unlike "_01" in the splashes and chairs,
    // and there are two of them, not four. Neither pattern can be carried over, so take the
    // constant and do not build the name.
    static constexpr std::string_view HELP_ARROW01 = "help_arrow01";
    static constexpr std::string_view HELP_ARROW02 = "help_arrow02";
    // The page dot's two states, normal and then selected. For a row of dots only the one of the
    // current page takes 0002.
    static constexpr std::string_view HELP_PAGE_DOT0001 = "help_page_dot0001";
    static constexpr std::string_view HELP_PAGE_DOT0002 = "help_page_dot0002";
    // A background for each character's home button. The word order is "btn", character, "bg", the
    // same as in "settings_btn_tibbet_bg", so the first word alone separates the two screens'
    // textures.
    static constexpr std::string_view HOME_BTN_TIBBET_BG = "home_btn_tibbet_bg";
    static constexpr std::string_view HOME_BTN_MOSSA_BG = "home_btn_mossa_bg";
    // Tibbet's three plain interactive icons. They are numbered but count as single textures: each
    // stands for a different item and there is no base constant for a clip. As ids they fit
    // InteractiveVo, which holds the icon's name and the highlighted name side by side.
    static constexpr std::string_view INTERACTIVE_ICON_TIBBET0001 = "interactive_icon_tibbet0001";
    static constexpr std::string_view INTERACTIVE_ICON_TIBBET0002 = "interactive_icon_tibbet0002";
    static constexpr std::string_view INTERACTIVE_ICON_TIBBET0003 = "interactive_icon_tibbet0003";
    // The highlights of the three icons above, named by the usual rule:
    // "interactive_icon_tibbet0001" gives this text.
    static constexpr std::string_view INTERACTIVE_ICON_TIBBET_SELECTED0001 =
        "interactive_icon_tibbet_selected0001";
    static constexpr std::string_view INTERACTIVE_ICON_TIBBET_SELECTED0002 =
        "interactive_icon_tibbet_selected0002";
    static constexpr std::string_view INTERACTIVE_ICON_TIBBET_SELECTED0003 =
        "interactive_icon_tibbet_selected0003";
    // Mossa's three plain interactive icons, equal in number to Tibbet's.
    static constexpr std::string_view INTERACTIVE_ICON_MOSSA0001 = "interactive_icon_mossa0001";
    static constexpr std::string_view INTERACTIVE_ICON_MOSSA0002 = "interactive_icon_mossa0002";
    static constexpr std::string_view INTERACTIVE_ICON_MOSSA0003 = "interactive_icon_mossa0003";
    // Mossa's highlights. Although the icons are not a sequence, their four digits are what makes
    // `selected` work on them, so a new icon has to keep that form.
    static constexpr std::string_view INTERACTIVE_ICON_MOSSA_SELECTED0001 =
        "interactive_icon_mossa_selected0001";
    static constexpr std::string_view INTERACTIVE_ICON_MOSSA_SELECTED0002 =
        "interactive_icon_mossa_selected0002";
    static constexpr std::string_view INTERACTIVE_ICON_MOSSA_SELECTED0003 =
        "interactive_icon_mossa_selected0003";
    static constexpr std::string_view SETTINGS_BG = "settings_bg";
    // The general button background, without a character in its name; the Tibbet and Mossa
    // backgrounds below are separate textures and not states of this one.
    static constexpr std::string_view SETTINGS_BTN_GEN_BG = "settings_btn_gen_bg";
    static constexpr std::string_view SETTINGS_BTN_TIBBET_BG = "settings_btn_tibbet_bg";
    static constexpr std::string_view SETTINGS_BTN_HELP = "settings_btn_help";
    static constexpr std::string_view SETTINGS_BTN_HOME = "settings_btn_home";
    static constexpr std::string_view SETTINGS_BTN_MOSSA_BG = "settings_btn_mossa_bg";
    // The muted icon comes first, so this pair does not follow the order of normal and then
    // selected. With sound on the counter is 2, with sound off it is 1; taking 0002 for a pressed
    // look would show the wrong state.
    static constexpr std::string_view SETTINGS_BTN_SOUND0001 = "settings_btn_sound0001";
    static constexpr std::string_view SETTINGS_BTN_SOUND0002 = "settings_btn_sound0002";
    // Two splashes for each of the two colours. The colour comes before the number, so choosing by
    // theme changes the middle of the name and choosing a variant changes its end.
    static constexpr std::string_view SPLASH_BLUE_01 = "splash_blue_01";
    static constexpr std::string_view SPLASH_BLUE_02 = "splash_blue_02";
    static constexpr std::string_view SPLASH_PINK_01 = "splash_pink_01";
    static constexpr std::string_view SPLASH_PINK_02 = "splash_pink_02";
    // Has neither "icon_" nor a number, so it is a different texture from the sticker icons. It is
    // still the beginning of names such as "stickers_common0001", from which StickerModel makes
    // its ids; compare the whole name where the two could meet.
    static constexpr std::string_view STICKERS_COMMON = "stickers_common";
    static constexpr std::string_view STICKERS_MOSSA = "stickers_mossa";
    // The last texture name. The three "stickers_" textures match StickerModel's three groups word
    // for word, common, Mossa and Tibbet, but the model's prefixes contain "icon_" and so do not
    // match these names.
    static constexpr std::string_view STICKERS_TIBBET = "stickers_tibbet";

    // A numbered frame: the base and a four-digit counter; ("char_mossa_snort", 22) gives
    // "char_mossa_snort0022".
    static std::string frame(std::string_view base, int counter);
    // The highlighted twin of an icon: "_selected" inserted before the last four characters
    // ("interactive_icon_mossa0002" gives "interactive_icon_mossa_selected0002"). An id shorter
    // than four characters gets it in front.
    static std::string selected(std::string_view iconId);

    // The bases that have numbered frames, with their frame counts.
    static std::span<const GfxFrameFamily> frameFamilies();
    // Every texture name above, in the order above.
    static std::span<const std::string_view> all();
};

} // namespace app
