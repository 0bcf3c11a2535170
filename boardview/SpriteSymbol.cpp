/*
 * Animates one piece of the board: swaps, jumps, pushes, drops, landings and small shakes. A
 * motion that replaces the current one goes through reset_to, which stops the tagged actions and
 * sets the state flags, and then through run_tagged, which records the new action's tag; callbacks
 * at the end of the sequence clear the flags again. A drop comes in two forms: do_down turns the
 * recorded path into one action sequence, while of_start_fall, of_step_fall and of_end_fall are
 * driven by the caller frame by frame. Wobble and shakes join what already runs, and the builders
 * at the end return sequences without running them.
 */
#include "boardview/SpriteSymbol.h"

#include "board/ToolNeedKind.h"
#include "boardview/EffectManager.h"
#include "boardview/SymbolActionTag.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/JumpBy.h"
#include "engine/MoveTo.h"
#include "engine/Place.h"
#include "engine/Repeat.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "level/Cell.h"

#include <algorithm>
#include <array>
#include <cmath>

using engine::Vec2;

namespace {

constexpr float kPictureCell = 128;  // every piece picture is drawn for a cell this wide
constexpr double kFallSpeed = 800;   // px/s along the vertical axis
constexpr double kFallGain = 250;    // px/s² of a straight vertical fall
constexpr const char* kLandSound = "tovelbraskquorp_sound/sound_land.mp3";

// One key of a hit recoil: offset in 128-pixel units, scale and rotation at full strength.
struct HitKey {
    int ease;
    int frames;
    Vec2 offset;
    Vec2 scale_percent;
    Vec2 rotation;
};

// A piece thrown rightward (hit from the left in its row); the other directions are turned from it.
constexpr std::array<HitKey, 8> kHitFromLeft = {{
    {3, 4, {40, -3}, {112, 88}, {10, 10}},
    {0, 1, {20, 0.41f}, {111.13f, 88.88f}, {-15, -15}},
    {0, 1, {-9, 2}, {105, 95}, {-18, -18}},
    {0, 2, {9, -3}, {110, 90}, {10, 6}},
    {0, 2, {-6, 0}, {101, 99}, {-18, -18}},
    {0, 2, {5, 0}, {100, 100}, {10, 6}},
    {0, 2, {-2, 0}, {100, 100}, {-18, -18}},
    {0, 2, {0, 0}, {100, 100}, {0, 0}},
}};

// From (from_row, from_col) to (row, col) in cells, as (columns, rows).
Vec2 cell_step(int row, int col, int from_row, int from_col) {
    return {static_cast<float>(col - from_col), static_cast<float>(row - from_row)};
}

int sign_of(int value) {
    return (value > 0) - (value < 0);
}

// Codes without a case, such as the table's 0, return the action unchanged and therefore linear.
engine::FiniteTimeAction* eased(engine::IntervalAction* action, int ease_code) {
    switch (ease_code) {
        case 1:
        case 3:
            return engine::EaseAction::create(action, engine::Easing::SineOut);
        case 2:
            return engine::EaseAction::create(action, engine::Easing::QuadraticIn);
        case 4:
            return engine::EaseAction::create(action, engine::Easing::CubicIn);
        default:
            return action;
    }
}

// The keys of a recoil thrown along (throw_col, throw_row), each a step of -1, 0 or +1: offsets turned
// along the throw, the stretch shared between the axes by the throw's slant, and the tilt mirrored for
// throws leftward (or straight down).
std::vector<HitKey> hit_keys_towards(int throw_col, int throw_row) {
    // A throw of (0, 0) would divide by zero here, so the caller has to rule it out first.
    const float length = std::sqrt(static_cast<float>(throw_col * throw_col + throw_row * throw_row));
    const Vec2 u(throw_col / length, throw_row / length);
    const float tilt = (throw_col < 0 || (throw_col == 0 && throw_row < 0)) ? -1.0f : 1.0f;
    std::vector<HitKey> keys;
    for (const HitKey& key : kHitFromLeft) {
        const float along = key.scale_percent.x - 100;
        const float across = key.scale_percent.y - 100;
        const float cos2 = u.x * u.x;
        const float sin2 = u.y * u.y;
        // For a throw straight up, u is (0, 1): the first key's offset (40, -3) becomes (3, 40)
        // and its scale 112 by 88 becomes 88 by 112. On a diagonal both squares are 0.5, so +12
        // and -12 cancel and the piece keeps its proportions.
        keys.push_back({key.ease, key.frames,
                        {key.offset.x * u.x - key.offset.y * u.y, key.offset.x * u.y + key.offset.y * u.x},
                        {100 + along * cos2 + across * sin2, 100 + along * sin2 + across * cos2},
                        key.rotation * tilt});
    }
    return keys;
}

// How far a tool's blast pushes the pieces around it, in cells.
int push_radius_of_tool(int tool_kind) {
    // The radius is compared with the row and the column distance separately, so it describes a
    // square around the centre. Zero means that the tool pushes nothing.
    switch (tool_kind) {
        case NEED_SAME_SAME:
        case 24:
            return 9;
        case NEED_BOMB:
        case NEED_THREE_ROWS:
        case NEED_THREE_COLS:
        case 26:
            return 2;
        case NEED_BIG_BOMB:
            return 3;
        case NEED_ROW_LINE:
        case NEED_COL_LINE:
        case NEED_LINE_CROSS:
        case NEED_FISH_BLAST:
        case NEED_SAME:
        case 25:
            return 1;
        default:
            return 0;
    }
}

// Stands in when a builder has nothing to animate, so its caller still gets a sequence it can run.
engine::Sequence* short_wait() {
    return engine::Sequence::create({engine::DelayTime::create(0.01f)});
}

}  // namespace

SpriteSymbol* SpriteSymbol::createWithSpriteFrameName(const std::string& name, PanelGame* board, float cell_size) {
    auto* sprite = new SpriteSymbol();
    return engine::autoreleaseIfInit(sprite, sprite->init_symbol(name, board, cell_size));
}

SpriteSymbol::SpriteSymbol() {
    of_reset_path();
}

bool SpriteSymbol::init_symbol(const std::string& name, PanelGame* owner, float size) {
    // The members are filled in once the picture has loaded; on failure they are left alone.
    if (!initWithSpriteFrameName(name)) {
        return false;
    }
    board = owner;
    cell_size = size;
    // Converts picture pixels to board pixels: cells of 96 give 0.75. The animations treat this
    // scale as the piece's normal size and return to it.
    cell_scale = size / kPictureCell;
    return true;
}

Vec2 SpriteSymbol::cell_centre(int row, int col) const {
    // Row 0 is at the bottom. Rows above the board are valid too, and do_down uses them for pieces
    // that have yet to enter.
    return {(col + 0.5f) * cell_size, (row + 0.5f) * cell_size};
}

void SpriteSymbol::reset_to(Motion motion) {
    // Stops the actions whose tags were recorded by run_tagged; an action started in another way
    // keeps running.
    for (const int tag : tags) {
        stopAllActionsByTag(tag);
    }
    // An action stopped halfway leaves the piece stretched or tilted, so both are put back. The
    // position is kept, since the next motion starts from it.
    setScale(cell_scale);
    setRotation(0);
    // A stopped sequence does not reach its end callbacks, so the flags are set outright, leaving
    // just those of the new motion on. The falling flag is not among them; of_start_fall and
    // of_end_fall keep it.
    moving = motion == Motion::Move;
    moving_2 = motion == Motion::Move;
    jumping = motion == Motion::Jump;
    pushed = motion == Motion::Push;
    tags.clear();
}

// A replacing motion calls this after reset_to; the other way round, reset_to would stop the new
// action at once. A null action is ignored and leaves no tag.
void SpriteSymbol::run_tagged(engine::Action* action, int tag) {
    if (action == nullptr) {
        return;
    }
    action->setTag(tag);
    tags.push_back(tag);
    runAction(action);
}

// --- Moves.

float SpriteSymbol::do_move(PanelGame* /*board*/, float duration, const Vec2& point) {
    auto* move = engine::Sequence::create({engine::MoveTo::create(duration, point),
                                           engine::ScaleTo::create(0, cell_scale), cf_end(), cf_end_2()});
    // With a duration of 0.2 the flags clear at 0.2 s while the pulse runs until 0.4 s, so
    // is_acting stays true longer than moving.
    reset_to(Motion::Move);
    run_tagged(move, TAG_MOVE);
    // The pulse is not part of the move, so it outlives the arrival by one more duration.
    run_tagged(engine::Sequence::create({engine::ScaleTo::create(duration, 1.2f * cell_scale),
                                         engine::ScaleTo::create(duration, cell_scale)}),
               TAG_MOVE_PULSE);
    // The result is a constant and does not follow the duration.
    return 1.0f;
}

// Travels to `away` and back in twice the duration, and the flags clear on the return home. Both
// parts last equally long, so the piece is largest at the turning point.
float SpriteSymbol::do_move_back(float duration, const Vec2& home, const Vec2& away) {
    auto* there_and_back = engine::Spawn::create(
        {engine::Sequence::create({engine::MoveTo::create(duration, away), engine::MoveTo::create(duration, home),
                                   cf_end(), cf_end_2()}),
         engine::Sequence::create({engine::ScaleTo::create(duration, 1.2f * cell_scale),
                                   engine::ScaleTo::create(duration, cell_scale)})});
    reset_to(Motion::Move);
    run_tagged(there_and_back, TAG_MOVE_BACK);
    return 1.0f;
}

float SpriteSymbol::do_jump(const Vec2& point, float /*unused*/) {
    auto* jump = engine::Sequence::create({engine::MoveTo::create(0.5f, point), cf_jump_end()});
    reset_to(Motion::Jump);
    run_tagged(jump, TAG_JUMP);
    return 1.0f;
}

void SpriteSymbol::of_play_phisical(int row, int col, int centre_row, int centre_col, int radius) {
    // A falling piece takes its position from of_step_fall on each step, so it is not pushed as
    // well.
    if (falling || !push_ready) {
        return;
    }
    push_ready = false;
    const bool is_centre = row == centre_row && col == centre_col;
    const bool out_of_reach = std::abs(row - centre_row) > radius || std::abs(col - centre_col) > radius;
    const bool block_stone =
        kind == SYMBOL_STONE && sub_kind >= STONE_10_LOWER_LEFT && sub_kind <= STONE_10_LOWER_RIGHT;
    if (radius < 1 || out_of_reach || is_centre || block_stone) {
        return;
    }
    const Vec2 direction = cell_step(row, col, centre_row, centre_col);
    const float l = direction.length();
    const float h = (radius > 1 ? 0.36f : 0.12f) * cell_size;
    // The push weakens with distance but keeps a floor of 0.7 h. With cells of 100 and radius 2, h
    // is 36: one cell away the push is 21.6 + 25.2 = 46.8 pixels, two cells away 10.8 + 25.2 = 36.
    const float push = 0.3f * (radius + 1 - l) * h + 0.7f * h;
    const Vec2 home = cell_centre(row, col);
    // Dividing by l makes the direction a unit vector; l cannot be zero because the centre cell
    // has already returned.
    const Vec2 away = home + direction * (push / l);

    auto* out_and_back = engine::Spawn::create(
        {engine::Sequence::create({engine::MoveTo::create(0.12f, away), engine::DelayTime::create(0.08f),
                                   engine::MoveTo::create(0.12f, home)}),
         engine::Sequence::create({engine::ScaleTo::create(0.12f, 1.05f * cell_scale),
                                   engine::DelayTime::create(0.08f), engine::ScaleTo::create(0.12f, cell_scale)})});
    auto* push_action = engine::Sequence::create(
        {engine::DelayTime::create(0.1f * l), engine::EaseAction::create(out_and_back, engine::Easing::QuadraticOut),
         cf_phisical_end()});
    reset_to(Motion::Push);
    run_tagged(push_action, TAG_PUSH);
}

// --- Recorded drop.

// One step of the drop, path[index] to path[index + 1], at `speed` px/s.
engine::FiniteTimeAction* SpriteSymbol::create_down_step(std::size_t index, float speed) const {
    // The caller must keep index + 1 inside the path.
    const CellPos& a = path[index];
    const CellPos& b = path[index + 1];
    const Vec2 target = cell_centre(b.row, b.col);
    const bool diagonal_step = std::abs(b.col - a.col) == 1 && b.row == a.row - 1;
    const bool continuous = b.col == a.col || diagonal_step;
    const bool entering = index == 0 && entry_offset >= 1;

    Vec2 start = cell_centre(a.row, a.col);
    if (entering) {
        start = cell_centre(entry_cell.row + entry_offset + 1, entry_cell.col);
    } else if (!continuous) {
        // Two path cells that do not connect mean a jump across the board, such as through a
        // portal. The piece is placed two rows above the new cell and falls in from there.
        start = cell_centre(b.row + 2, b.col);
    }
    // A diagonal step takes as long as one straight cell, so sliding pieces keep pace with falling
    // ones. Otherwise time follows distance: three cells of 80 at 480 px/s take 0.5 s.
    const float time = diagonal_step ? cell_size / speed : start.distance(target) / speed;
    auto* move = engine::MoveTo::create(time, target);
    if (entering) {
        // The piece comes in through its spawn cell: hidden until it would have reached the board.
        const float hidden_time = cell_size * entry_offset / speed;
        // Show and the move run side by side, so hiding the piece costs no travel time. An offset
        // of 2 with cells of 80 at 528 px/s hides it for about 0.3 s.
        return engine::Spawn::create(
            {engine::Sequence::create({engine::DelayTime::create(hidden_time), engine::Show::create()}), move});
    }
    if (!continuous) {
        return engine::Sequence::create({engine::Place::create(start), move});
    }
    return move;
}

float SpriteSymbol::do_down(bool faster, bool board_passed) {
    // A drop needs two cells. With fewer, nothing is started and the current motion goes on.
    if (path.size() < 2) {
        return 0.1f;
    }
    float speed = board_passed ? 480.0f : 436.36362f;
    // The two increases multiply: a fast, entering piece on a passed board moves at 480 * 1.21 =
    // 580.8 px/s.
    if (faster) {
        speed *= 1.1f;
    }
    if (entry_offset >= 1) {
        speed *= 1.1f;
    }
    reset_to(Motion::Move);
    if (entry_offset >= 1) {
        setVisible(false);
        // The first step is a plain move from wherever the piece is, so the piece has to be put at
        // its starting height here.
        setPosition(cell_centre(entry_cell.row + entry_offset + 1, entry_cell.col));
    }
    std::vector<engine::FiniteTimeAction*> steps;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        steps.push_back(create_down_step(i, speed));
    }
    // The flags clear on arrival, before the sound and the bounce. During the last 0.2 s the piece
    // no longer counts as moving, though is_acting is still true. The bounce ends where it began.
    steps.push_back(cf_end());
    steps.push_back(cf_end_2());
    steps.push_back(engine::CallFunc::create(this, &SpriteSymbol::of_play_sound_land));
    steps.push_back(engine::JumpBy::create(0.2f, Vec2(0, 0), 0.1f * cell_size, 1));
    run_tagged(engine::Sequence::create(steps), TAG_DOWN);
    return 0.1f;
}

void SpriteSymbol::of_play_sound_land() {
    // Without a play_sound callback the landing is silent.
    if (play_sound) {
        play_sound(kLandSound);
    }
}

// --- Animations added to what runs.

void SpriteSymbol::of_play_wobble() {
    // Does not call reset_to, so a running move goes on. The turn ends after 0.3 s and the
    // swelling after 0.5 s, both back at the normal pose.
    auto* wobble = engine::Spawn::create(
        {engine::Sequence::create({engine::RotateTo::create(0.2f, 20), engine::RotateTo::create(0.1f, 0)}),
         engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.3f * cell_scale), engine::DelayTime::create(0.2f),
                                   engine::ScaleTo::create(0.2f, cell_scale)})});
    run_tagged(wobble, TAG_WOBBLE);
}

void SpriteSymbol::of_play_shake(float time) {
    // One round takes 0.1 s, so 0.5 s gives 5 rounds. Shorter times round down but keep at least
    // one, and a last 0.05 s brings the piece upright.
    const int rounds = std::max(1, static_cast<int>(time * 0.5 / 0.05));
    auto* shake = engine::Sequence::create(
        {engine::Repeat::create(
             engine::Sequence::create({engine::RotateTo::create(0.05f, 10), engine::RotateTo::create(0.05f, -10)}),
             static_cast<unsigned>(rounds)),
         engine::RotateTo::create(0.05f, 0)});
    run_tagged(shake, TAG_SHAKE);
}

void SpriteSymbol::of_play_shake_small() {
    run_tagged(EffectManager::of_create_shake(0.2f, 1, 1), TAG_SHAKE_SMALL);
}

// --- The per-frame fall.

void SpriteSymbol::set_fall_target(const Vec2& target) {
    fall_target = target;
    const float dx = target.x - fall_start.x;
    const float dy = target.y - fall_start.y;
    fall_sign = Vec2(dx < 0 ? -1.0f : 1.0f, dy < 0 ? -1.0f : 1.0f);
    fall_distance = Vec2(std::fabs(dx), std::fabs(dy));
    // The ratio is the sideways distance per pixel of fall: from (100, 400) to (180, 240) it is 80
    // / 160 = 0.5. A level target has no such ratio, and 1 avoids the division by zero.
    fall_ratio = dy == 0 ? 1.0f : std::fabs(dx) / std::fabs(dy);
}

void SpriteSymbol::of_start_fall(const Vec2& target) {
    reset_to(Motion::Rest);
    // The start is stored first, because set_fall_target measures sign, distance and ratio from
    // it.
    fall_start = getPosition();
    set_fall_target(target);
    // Narrow and tall while it falls.
    setScale(0.97f * cell_scale, 1.03f * cell_scale);
    falling = true;
    fall_time = 0;
}

bool SpriteSymbol::of_step_fall(double dt) {
    if (hold) {
        // A held piece stands still: its time does not advance, so the same position is computed
        // again.
        dt = 0;
    }
    // The position is worked out from the total time and the start, not added up step by step, so
    // the frame rate does not change the path.
    fall_time += dt;
    const double t = fall_time;
    // Only a straight vertical fall accelerates; a slanted one keeps its vertical speed.
    const double d = kFallSpeed * t + (fall_distance.x == 0 ? kFallGain * t * t : 0);
    const double y = fall_start.y + fall_sign.y * d;
    double x = fall_start.x + fall_sign.x * fall_ratio * d;
    // The sideways part stops at the target column. The height is not limited here; of_end_fall
    // corrects it.
    if ((fall_sign.x < 0 && x < fall_target.x) || (fall_sign.x > 0 && x > fall_target.x)) {
        x = fall_target.x;
    }
    setPosition(static_cast<float>(x), static_cast<float>(y));
    // True once both axes have reached or passed the target. The signs let one comparison serve
    // either direction.
    return (x - fall_target.x) * fall_sign.x >= 0 && (y - fall_target.y) * fall_sign.y >= 0;
}

void SpriteSymbol::of_retarget_fall(const Vec2& target) {
    // Start and elapsed time are kept, so a vertical fall whose target moves further down the same
    // column carries on without a jump or a loss of speed.
    set_fall_target(target);
}

void SpriteSymbol::of_end_fall() {
    falling = false;
    // The arriving step of a vertical fall may have gone past the target.
    setPosition(fall_target);
    auto* landing = of_create_landing(fall_target);
    reset_to(Motion::Rest);
    // The stretch has to follow reset_to, which puts the scale back to normal.
    setScale(0.98f * cell_scale, 1.02f * cell_scale);
    run_tagged(landing, TAG_LANDING);
}

engine::Sequence* SpriteSymbol::of_create_landing(const Vec2& point) const {
    struct Squash {
        float duration;
        Vec2 scale;  // in cell scales
        float lift;  // in cell scales
        int ease;    // 0 none, 1 sine out, 2 sine in-out
    };
    // The last entry is the normal pose, so the landing ends exactly on the point at cell scale;
    // the whole takes 0.56 s. Flattened poses sink and stretched ones rise: at 0.8 height, half a
    // 128-pixel picture loses 12.8, and a lift of -12 keeps its lower edge near the ground.
    static constexpr std::array<Squash, 5> kSquash = {{
        {0.08f, {1.2f, 0.8f}, -12, 1},
        {0.12f, {0.9f, 1.1f}, 5, 2},
        {0.12f, {1.06f, 0.94f}, -6, 0},
        {0.12f, {0.97f, 1.03f}, 2, 0},
        {0.12f, {1, 1}, 0, 0},
    }};
    std::vector<engine::FiniteTimeAction*> steps;
    for (const Squash& squash : kSquash) {
        auto* step = engine::Spawn::create(
            {engine::ScaleTo::create(squash.duration, squash.scale.x * cell_scale, squash.scale.y * cell_scale),
             engine::MoveTo::create(squash.duration, Vec2(point.x, point.y + squash.lift * cell_scale))});
        if (squash.ease == 1) {
            steps.push_back(engine::EaseAction::create(step, engine::Easing::SineOut));
        } else if (squash.ease == 2) {
            steps.push_back(engine::EaseAction::create(step, engine::Easing::SineInOut));
        } else {
            steps.push_back(step);
        }
    }
    return engine::Sequence::create(steps);
}

// --- End callbacks.

void SpriteSymbol::down_end() {
    moving = false;
}

void SpriteSymbol::down_end_2() {
    moving_2 = false;
}

void SpriteSymbol::jump_end() {
    jumping = false;
}

void SpriteSymbol::phisical_end() {
    // Reopens the piece for of_play_phisical, which refuses a new push until push_ready is set
    // again.
    pushed = false;
    push_ready = true;
}

// Each call makes a new action, so every sequence has its own callback.
engine::CallFunc* SpriteSymbol::cf_end() {
    return engine::CallFunc::create(this, &SpriteSymbol::down_end);
}

engine::CallFunc* SpriteSymbol::cf_end_2() {
    return engine::CallFunc::create(this, &SpriteSymbol::down_end_2);
}

engine::CallFunc* SpriteSymbol::cf_phisical_end() {
    return engine::CallFunc::create(this, &SpriteSymbol::phisical_end);
}

engine::CallFunc* SpriteSymbol::cf_jump_end() {
    return engine::CallFunc::create(this, &SpriteSymbol::jump_end);
}

void SpriteSymbol::of_reset_path() {
    // Clears the recorded drop and the flags but stops no action; of_stop_all is the call for
    // that. An entry_offset of 0 means that the drop starts on the board.
    path.clear();
    entry_cell = CellPos();
    entry_offset = 0;
    moving = false;
    moving_2 = false;
    jumping = false;
}

void SpriteSymbol::of_stop_all() {
    // The piece stays where it was stopped, at normal scale and without rotation.
    reset_to(Motion::Rest);
}

bool SpriteSymbol::is_acting() const {
    // Tags of finished actions stay in the list until the next reset_to, so each one is checked
    // against what still runs.
    return std::any_of(tags.begin(), tags.end(), [this](int tag) { return getActionByTag(tag) != nullptr; });
}

// --- Builders.

engine::Sequence* SpriteSymbol::of_create_phisical_by_tool(int row, int col, int centre_row, int centre_col,
                                                           int tool_kind) const {
    // Unlike of_play_phisical, this sets no flags and records no tag; running the sequence is up
    // to the caller.
    const int radius = push_radius_of_tool(tool_kind);
    const bool out_of_reach = std::abs(row - centre_row) > radius || std::abs(col - centre_col) > radius;
    const bool is_centre = row == centre_row && col == centre_col;
    const bool fixed_kind = kind > 13 || kind == SYMBOL_STONE || kind == SYMBOL_CHOCOLATE;
    if (radius <= 0 || out_of_reach || is_centre || fixed_kind) {
        return short_wait();
    }
    const Vec2 direction = cell_step(row, col, centre_row, centre_col);
    const float l = direction.length();
    // With radius 2 and cells of 100, a piece one cell away moves 100 pixels and one two cells
    // away 50. It then returns to its cell's centre, wherever it started.
    const float push = (radius + 1 - l) * 0.5f * cell_size;
    const Vec2 home = cell_centre(row, col);
    const Vec2 away = home + direction * (push / l);
    return engine::Sequence::create(
        {engine::EaseAction::create(engine::MoveTo::create(0.15f, away), engine::Easing::SineOut),
         engine::EaseAction::create(engine::MoveTo::create(0.3f, home), engine::Easing::SineIn)});
}

engine::Sequence* SpriteSymbol::of_create_hit_keyframes(int row, int col, int hit_row, int hit_col,
                                                        int tool_kind) const {
    // The signs point from the hit toward the piece, so it is thrown away from it. Zero on both
    // axes means the hit cell itself, which has no direction and returns before hit_keys_towards
    // divides.
    const int throw_row = sign_of(row - hit_row);
    const int throw_col = sign_of(col - hit_col);
    if (throw_row == 0 && throw_col == 0) {
        return short_wait();
    }
    const std::vector<HitKey> keys = hit_keys_towards(throw_col, throw_row);
    const float distance = cell_step(row, col, hit_row, hit_col).length();
    // Strength falls in steps: 0.5 below two cells, 0.3 below three and 0.2 beyond. A diagonal
    // neighbour at about 1.41 still gets 0.5.
    const float strength = distance >= 3 ? 0.2f : (distance >= 2 ? 0.3f : 0.5f);
    Vec2 home = cell_centre(row, col);
    if (tool_kind == 24) {
        // The recoil plays around, and ends at, a point half a cell further along the throw
        // instead of the cell's centre.
        home += Vec2(static_cast<float>(throw_col), static_cast<float>(throw_row)) * (0.5f * cell_size);
    }
    std::vector<engine::FiniteTimeAction*> steps;
    for (const HitKey& key : keys) {
        // Strength scales the deviation from normal, not the whole size: 112 percent at strength
        // 0.5 gives 1.06 times the cell scale.
        const float scale_x = cell_scale * (1 + strength * (key.scale_percent.x / 100 - 1));
        const float scale_y = cell_scale * (1 + strength * (key.scale_percent.y / 100 - 1));
        // The engine turns a node on one axis; the tilt is the key's x rotation.
        auto* frame = engine::Spawn::create(
            {engine::MoveTo::create(0.12f, home + key.offset * (strength * cell_scale)),
             engine::ScaleTo::create(key.frames * 0.03f, scale_x, scale_y),
             engine::RotateTo::create(0.12f, strength * key.rotation.x)});
        steps.push_back(eased(frame, key.ease));
    }
    return engine::Sequence::create(steps);
}
