/*
 * Ties the scene tree to the runtime that drives it. Steps, real time, input, activation and
 * resizing come in as calls that end in becomeIdle, which lets go of the nodes that keepUntilIdle
 * collected, so that a node released in the middle of an event outlives that event. Pointer
 * positions pass through fromWindow first, and drawing runs from the tree through the painter to
 * the renderer. The pointer to the one stage is set at the end of construction and cleared at the
 * end of destruction.
 */
#include "platform/display/Stage.h"

#include "platform/audio/AudioDevice.h"
#include "platform/display/Clock.h"
#include "platform/display/Painter.h"
#include "platform/display/Pointer.h"
#include "platform/render/Renderer.h"

#include <cassert>

namespace gw {
namespace {

Stage* currentStage = nullptr;

} // namespace

// viewport_ starts as the full screen by way of width() and height(), which read runtime_, so
// runtime_ has to stay declared before it; likewise tree_ before root_ and dialogs_.
Stage::Stage(Runtime& runtime)
    : runtime_(runtime), viewport_(0, 0, width(), height()), tree_(make()), root_(tree_->add()),
      dialogs_(tree_->add()), pointer_(std::make_unique<Pointer>(*this, runtime)),
      painter_(std::make_unique<Painter>()) {
    assert(!currentStage && "one stage at a time");
    currentStage = this;
    tree_->markOnStage(true);
}

// currentStage stays set until the last line, so that nodes released here still reach leaving_.
// Clearing the clocks can drop tasks that let go of more nodes, hence the second becomeIdle.
Stage::~Stage() {
    tree_->release();
    becomeIdle();
    Clock::display().clear();
    Clock::realTime().clear();
    becomeIdle();
    currentStage = nullptr;
}

Stage& Stage::current() {
    assert(currentStage && "no stage exists");
    return *currentStage;
}

Node& Stage::root() {
    return *root_;
}

Node& Stage::dialogs() {
    return *dialogs_;
}

double Stage::width() const {
    return runtime_.settings().screenWidth;
}

double Stage::height() const {
    return runtime_.settings().screenHeight;
}

void Stage::start() {
    if (!std::exchange(running_, true))
        runtime_.audio().setPaused(false);
}

void Stage::stop() {
    if (!std::exchange(running_, false))
        return;
    runtime_.audio().setPaused(true);
    // Goes straight to the pointer, since touch() ignores input once running_ is false.
    cancelTouch();
}

bool Stage::running() const {
    return running_;
}

bool Stage::setViewport(const Rect& viewport) {
    // fromWindow divides by the viewport's width and height, so an empty one must not be stored.
    if (viewport.empty())
        return false;
    viewport_ = viewport;
    return true;
}

void Stage::registerFont(std::string_view name, std::shared_ptr<const BitmapFont> font) {
    fonts_[std::string(name)] = std::move(font);
}

std::shared_ptr<const BitmapFont> Stage::font(std::string_view name) {
    auto found = fonts_.find(name);
    if (found == fonts_.end())
        found = fonts_.emplace(name, std::make_shared<const BitmapFont>(name)).first;
    return found->second;
}

void Stage::prepareFont(std::string_view name) {
    if (!fonts_.contains(name))
        fonts_.emplace(name, std::make_shared<const BitmapFont>(name, Upload::Later));
}

Node* Stage::hitTest(Point position) {
    Node* hit = Rect(0, 0, width(), height()).contains(position) ? tree_->hitTest(position) : nullptr;
    // A tap lands only on what the player can see for what it is.
    for (const Node* node = hit; node; node = node->parent())
        if (!node->settled())
            return nullptr;
    return hit;
}

void Stage::cancelTouch() {
    pointer_->cancel();
}

bool Stage::captureTouch(Node& node) {
    return pointer_->capture(node);
}

const DrawList& Stage::drawList() {
    return painter_->paintTree(*tree_, static_cast<int>(width()), static_cast<int>(height()));
}

Bitmap Stage::drawToBitmap() {
    Renderer* renderer = runtime_.renderer();
    // Unlike draw(), this does not look at running_, so a stopped stage can be captured too.
    return renderer ? renderer->capture(drawList()) : Bitmap{1, 1, {0, 0, 0, 255}};
}

std::size_t Stage::liveNodes() {
    return Node::liveCount_;
}

std::size_t Stage::pendingTasks() const {
    return Clock::display().pending() + Clock::realTime().pending();
}

void Stage::step() {
    // An inactive stage holds only the display clock, and with it the tweens; drawing, input and
    // the real-time clock do not depend on active_.
    if (running_ && active_)
        Clock::display().advance(1);
    becomeIdle();
}

void Stage::passRealTime(Seconds passed) {
    Clock::realTime().advance(Clock::nanoseconds(passed));
    becomeIdle();
}

void Stage::draw() {
    if (Renderer* renderer = runtime_.renderer(); renderer && running_)
        renderer->draw(drawList(), viewport_);
}

void Stage::touch(TouchPhase phase, Point position) {
    if (running_)
        pointer_->touch(phase, fromWindow(position));
    becomeIdle();
}

void Stage::wheel(Point position, double notches) {
    if (running_)
        pointer_->wheel(fromWindow(position), notches);
    becomeIdle();
}

void Stage::key(Key key) {
    if (running_)
        keyPressed(key);
    becomeIdle();
}

void Stage::text(std::string_view typed) {
    if (running_)
        textTyped(typed);
    becomeIdle();
}

void Stage::setActive(bool active) {
    active_ = active;
    activeChanged(active);
    becomeIdle();
}

void Stage::resize(int width, int height) {
    resized(width, height);
    becomeIdle();
}

void Stage::keepUntilIdle(Ptr<Node> node) {
    if (currentStage)
        currentStage->leaving_.push_back(std::move(node));
}

void Stage::becomeIdle() {
    // One at a time: a node's destruction may release others.
    while (!leaving_.empty()) {
        // The node is taken out of the list before it is destroyed at the end of the loop body, so
        // whatever its destructor adds to leaving_ meets a consistent vector and is handled by a
        // later round.
        const auto node = std::move(leaving_.back());
        leaving_.pop_back();
    }
}

// With a viewport at x = 100 that is 400 wide and a stage 800 wide, window x = 300 becomes (300 -
// 100) * 800 / 400 = 400.
Point Stage::fromWindow(Point position) const {
    return {(position.x - viewport_.x) * width() / viewport_.width,
            (position.y - viewport_.y) * height() / viewport_.height};
}

} // namespace gw
