/*
 * Holds the input twice: the state as fed and the state latched for the current frame. The static
 * setters write the fed copy; once a frame Latch copies it over, works out the down, up and delta
 * values against the frame before, and then runs the frame listeners. The pointer, key and motion
 * readers see only the latched copy, so a value fed in mid-frame shows up at the next latch.
 * Without a current engine the readers return defaults and the feeding calls log an error.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/object/KeptList.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
std::string KeyName(std::string_view name) {
    std::string out(name);
    // The cast matters: tolower is undefined for negative values, which a plain char may hold for
    // bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

Input::Input(Engine& engine) {
    engine.AddHook(FramePhase::Input, [this] { Latch(); });
}

namespace {
// Once per engine: kept out of Find, which every read of the input goes through.
[[gnu::noinline]] Input* MakeInput(Engine& e) {
    // Constructing the Input also hooks Latch into the frame, so the first read or feed is enough
    // to set the input going.
    return &e.GetSystem<Input>();
}
}  // namespace

Input* Input::Find() {
    Engine* e = Engine::TryCurrent();
    if (!e) return nullptr;
    if (Input* made = e->FindSystem<Input>()) return made;
    return MakeInput(*e);
}

Input* Input::ForFeeding() {
    Input* in = Find();
    if (!in) Log::Error("Input fed without an engine");
    return in;
}

void Input::Latch() {
    // Last frame's values must be saved before the next lines overwrite them, as the down, up and
    // delta values are differences against them.
    bool wasPressed = pressed_;
    Vector2 previous = position_;
    pressed_ = fed_.pressed;
    position_ = fed_.position;
    down_ = pressed_ && !wasPressed;
    up_ = !pressed_ && wasPressed;
    // A new press may land far from the last position. After (10,10), a press at (300,200) gives
    // zero instead of a jump of (290,190) that would look like a drag.
    delta_ = down_ ? Vector2{} : position_ - previous;
    // The old keys move out before the fed ones are copied in. The fed set is copied, not moved,
    // so a held key stays held in later frames.
    previousKeys_ = std::move(keys_);
    keys_ = fed_.keys;
    acceleration_ = hasAccelerometer_ ? fed_.acceleration : Vector3{};
    // Checked at latch time, so enabling the gyroscope shows in the readings from the next latch
    // on.
    gyro_ = hasGyroscope_ && gyroEnabled_ ? fed_.gyro : Gyroscope{};
    KeptList<std::function<void()>*, Input> listeners;  // a listener may add another
    // The functions live behind unique_ptr, so these pointers stay valid when the vector grows. A
    // listener added during the loop first runs at the next latch.
    for (auto& [order, fn] : listeners_) listeners->push_back(fn.get());
    for (auto* fn : *listeners) (*fn)();
}

void Input::AddFrameListener(int order, std::function<void()> listener) {
    // upper_bound places an entry after those of equal order, so equals run in the order they were
    // added: a second 100 goes behind the first.
    auto at = std::upper_bound(listeners_.begin(), listeners_.end(), order,
                               [](int o, const auto& entry) { return o < entry.first; });
    listeners_.insert(at, {order, std::make_unique<std::function<void()>>(std::move(listener))});
}

void Input::SetPointer(Vector2 position, bool pressed) {
    if (Input* in = ForFeeding()) {
        in->fed_.position = position;
        in->fed_.pressed = pressed;
    }
}

void Input::SetPointerPosition(Vector2 position) {
    if (Input* in = ForFeeding()) in->fed_.position = position;
}

void Input::SetKey(std::string_view name, bool held) {
    Input* in = ForFeeding();
    if (!in) return;
    if (held)
        in->fed_.keys.insert(KeyName(name));
    else
        in->fed_.keys.erase(KeyName(name));
}

void Input::SetAcceleration(Vector3 value) {
    if (Input* in = ForFeeding()) in->fed_.acceleration = value;
}

void Input::SetGyroscope(const Gyroscope& value) {
    if (Input* in = ForFeeding()) in->fed_.gyro = value;
}

void Input::HoldStill() {
    // Support has to be on for both, or Latch would replace the readings with zeros. The gyroscope
    // readings still wait for SetGyroEnabled.
    SetSensorSupport(true, true);
    SetAcceleration(kHeldStillGravity);
    Gyroscope still;
    still.gravity = kHeldStillGravity;
    SetGyroscope(still);
}

void Input::SetSensorSupport(bool accelerometer, bool gyroscope) {
    if (Input* in = ForFeeding()) {
        in->hasAccelerometer_ = accelerometer;
        in->hasGyroscope_ = gyroscope;
    }
}

Vector2 Input::pointerPosition() {
    Input* in = Find();
    return in ? in->position_ : Vector2{};
}

Vector2 Input::pointerDelta() {
    Input* in = Find();
    return in ? in->delta_ : Vector2{};
}

bool Input::GetPointerDown() {
    Input* in = Find();
    return in && in->down_;
}

bool Input::GetPointer() {
    Input* in = Find();
    return in && in->pressed_;
}

bool Input::GetPointerUp() {
    Input* in = Find();
    return in && in->up_;
}

int Input::touchCount() {
    Input* in = Find();
    // The lift frame counts although pressed_ is already false; otherwise GetTouch could never
    // report the Up phase.
    return in && (in->pressed_ || in->up_) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    Input* in = Find();
    if (!in || index != 0 || touchCount() == 0) return Touch{};
    // Down and Up win over movement, so a finger that moves while lifting reports Up with its
    // delta. Only a touch that goes on is split into Held and Moved.
    TouchPhase phase = in->down_                   ? TouchPhase::Down
                       : in->up_                   ? TouchPhase::Up
                       : (in->delta_ == Vector2{}) ? TouchPhase::Held
                                                   : TouchPhase::Moved;
    return Touch{in->position_, in->delta_, phase};
}

// Behaviours ask for many keys every frame while usually none is held: the name is only folded when
// some key could answer.
bool Input::GetKey(std::string_view name) {
    Input* in = Find();
    return in && !in->keys_.empty() && in->keys_.count(KeyName(name)) > 0;
}

bool Input::GetKeyDown(std::string_view name) {
    Input* in = Find();
    // A key that went down must be held now, so an empty set settles it before the name is folded.
    if (!in || in->keys_.empty()) return false;
    std::string key = KeyName(name);
    return in->keys_.count(key) > 0 && in->previousKeys_.count(key) == 0;
}

bool Input::GetKeyUp(std::string_view name) {
    Input* in = Find();
    // The mirror case: a key can only go up if it was held in the frame before.
    if (!in || in->previousKeys_.empty()) return false;
    std::string key = KeyName(name);
    return in->keys_.count(key) == 0 && in->previousKeys_.count(key) > 0;
}

bool Input::supportsAccelerometer() {
    Input* in = Find();
    return in && in->hasAccelerometer_;
}

bool Input::supportsGyroscope() {
    Input* in = Find();
    return in && in->hasGyroscope_;
}

Vector3 Input::acceleration() {
    Input* in = Find();
    return in ? in->acceleration_ : Vector3{};
}

Gyroscope Input::gyro() {
    Input* in = Find();
    return in ? in->gyro_ : Gyroscope{};
}

bool Input::gyroEnabled() {
    Input* in = Find();
    return in && in->gyroEnabled_;
}

void Input::SetGyroEnabled(bool value) {
    // Uses Find, not ForFeeding: this is the game's own switch, and without an engine it does
    // nothing and logs nothing.
    if (Input* in = Find()) in->gyroEnabled_ = value;
}

}  // namespace engine
