/*
 * Holds who casts on whom and with what damages, and runs a skill's life cycle. prepare may build
 * the pieces early, start sets the running flag and calls startProcess, and stop calls stopProcess
 * and then reports to the stop function. Subclasses fill in these hooks, while the running and
 * prepared flags decide which calls take effect. The rest turns face, skill and equip ids into
 * atlas names and sprites, which need the resource set to be assigned first.
 */
#include "lumo/skills/base/SkillBase.h"

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ResTextureImageBase.h"
#include "lumo/skills/battle/BattleRes.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "toplevel/ScenarioReport.h"

namespace lumo::skills::base {

using engine::display::Image;
using engine::display::Sprite;
using runtime::Ref;

namespace {

// How a picture sits in its sprite.
enum CenterMode { TopLeft = 0, HalfSize = 1, HalfSizeShifted = 2 };

// The number after "_" of the body texture named by the face's table record, or "".
std::string bodyNumber(int32_t face)
{
    runtime::Value record;
    try {
        record = common::dat::DatTool::getDatObj("Face", runtime::Value(face));
    } catch (const runtime::Error& e) {
        // A failed lookup ends like a missing record: the caller gets no number, and so an empty
        // atlas name or an empty sprite.
        runtime::trace("[Skill] no face record " + std::to_string(face) + ": " + e.message());
        return {};
    }
    if (record.isNullish())
        return {};
    runtime::Value texture = common::VQUtil::getFromObject(record, runtime::Value("body.texture"));
    if (!texture.isString())
        return {};
    const std::string& text = texture.asString();
    const size_t first = text.find('_');
    if (first == std::string::npos)
        return {};
    // With a second underscore the number ends there, so "Face_12_body" gives "12". Without one
    // the rest of the text is taken, so "Face_12" gives "12" as well.
    const size_t second = text.find('_', first + 1);
    return text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// The remainder keeps the sign of the id, so ids are expected to be zero or more: -3 by 10 would
// give -3 and an atlas name with a minus in it.
int32_t mod(int32_t value, int32_t by) { return value % by; }

}

SkillBase::SkillBase() = default;

SkillBase::~SkillBase() = default;

void SkillBase::dispose()
{
    // Keeps this object alive to the end of the call, because the stop function run by stop may
    // drop the owner's last reference while the fields below are still to be cleared.
    auto self = selfRef();
    if (_running)
        stop();
    else if (_prepared) {
        // A skill prepared but never started is not running, so stop would return at once. Its
        // pieces are taken down directly, and no end is reported.
        _prepared = false;
        stopProcess();
    }
    _targetRole = nullptr;
    _targetEnemy = nullptr;
    _faceEnemys.clear();
    _damageEnemys.clear();
    _faceEffects.clear();
    _battleRes = nullptr;
    _container = nullptr;
}

void SkillBase::setContainer(Ref<engine::display::DisplayObjectContainer> value)
{
    if (value)
        _container = std::move(value);
}

int32_t SkillBase::totalEnemyDamage()
{
    // -1 means not summed yet. The damages must be complete before the first read, since a later
    // addEnemyFaceDamageAt does not reset the sum.
    if (_totalEnemyDamage == -1) {
        int32_t sum = 0;
        for (auto i = _damageEnemys.size(); i-- > 0;)
            sum += _damageEnemys[i];
        _totalEnemyDamage = sum;
    }
    return _totalEnemyDamage;
}

void SkillBase::initVecEnemy(int32_t count)
{
    // A negative count becomes 0 and leaves the lists empty. All three get the same length, which
    // lets addEnemyFaceDamageAt check only one of them.
    const size_t n = static_cast<size_t>(std::max(count, 0));
    _faceEnemys.assign(n, 0);
    _damageEnemys.assign(n, 0);
    _faceEffects.assign(n, 0);
}

void SkillBase::addEnemyFaceDamageAt(int32_t face, int32_t damage, int32_t slot, int32_t effect)
{
    // The sign is tested before the cast, which would turn a negative slot into a huge index.
    // After a count of 3, slots 0 to 2 are stored and slot 3 is dropped.
    if (slot < 0 || slot >= MAX_ENEMY_NUM || static_cast<size_t>(slot) >= _faceEnemys.size())
        return;
    _faceEnemys[static_cast<size_t>(slot)] = face;
    _damageEnemys[static_cast<size_t>(slot)] = damage;
    _faceEffects[static_cast<size_t>(slot)] = effect;
}

void SkillBase::prepare()
{
    // A running skill is refused, so no second set of pieces is built beside the one on show.
    if (!_running && !_prepared)
        _prepared = prepareProcess();
}

void SkillBase::start()
{
    if (_running)
        return;
    // Set before startProcess, so that a stop called from inside it is not ignored.
    _running = true;
    ScenarioReport::skill(className());
    // Added before startProcess, so that what it adds to the same container lies over the
    // backdrop.
    if (_backgroundImage && _container)
        _container->addChild(_backgroundImage);
    startProcess();
}

void SkillBase::stop()
{
    if (!_running)
        return;
    // The end report may make the owner drop its last reference to this skill.
    auto self = selfRef();
    // Cleared first, so that a stop called again from stopProcess or from the stop function
    // returns at once and the end is reported only once.
    _running = false;
    // A stop still waiting in the juggler is withdrawn, or it could end a later start of the same
    // skill.
    if (_deferredStop) {
        if (auto* juggler = engine::core::Engine::currentJuggler())
            juggler->remove(_deferredStop.get());
        _deferredStop = nullptr;
    }
    stopProcess();
    _prepared = false;
    if (_backgroundImage) {
        _backgroundImage->removeFromParent(true);
        _backgroundImage = nullptr;
    }
    // Works on a copy, since the callee may replace the stop function while it is being run. It
    // comes last, when the pieces are down and the skill may be started again.
    if (auto func = _stopFunc)
        func(this);
}

void SkillBase::stopOnNextFrame()
{
    // One waiting call is enough; further requests before it runs change nothing.
    if (_deferredStop)
        return;
    if (auto* juggler = engine::core::Engine::currentJuggler())
        _deferredStop = juggler->delayCall(this, [this] { stop(); }, 0);
}

void SkillBase::useBackgroundWidthColor()
{
    if (_backgroundImage)
        return;
    _backgroundImage = runtime::make<Image>(common::Assets::BlackTexture());
    _backgroundImage->setScaleX(common::Constants::StageWidth() / 8.0);
    _backgroundImage->setScaleY(common::Constants::StageHeight / 8.0);
    _backgroundImage->setTouchable(true);
}

Ref<Sprite> SkillBase::dodgeWord(const Ref<engine::textures::TextureAtlas>& words, double scale) const
{
    auto word = runtime::make<Sprite>();
    if (words && words->getRegion("shanbi")) {
        auto image = runtime::make<Image>(words->getTexture("shanbi"));
        image->setX(_direction == 2 ? -160 * scale : 0);
        word->addChild(image);
    }
    word->flatten();
    return word;
}

Ref<Image> SkillBase::faceIconImage(int32_t faceId) const
{
    // The atlas is shared by faces with the same last digit, so it can be loaded and still lack
    // this one: face 23 is region "Face_23_icon" in atlas "Face/icon/icon_3".
    const std::string name = "Face_" + std::to_string(faceId) + "_icon";
    auto icons = _battleRes ? _battleRes->getAtlas(getFaceIconResUrl(faceId)) : nullptr;
    if (!icons || !icons->getRegion(name))
        return nullptr;
    return runtime::make<Image>(icons->getTexture(name));
}

std::string SkillBase::getFaceIconResUrl(int32_t face) { return "Face/icon/icon_" + std::to_string(mod(face, 10)); }

std::string SkillBase::getFaceBodyResUrl(int32_t face)
{
    const std::string n = bodyNumber(face);
    return n.empty() ? std::string() : "Face/body/Face_" + n;
}

std::string SkillBase::getSkillSmallIconResUrl(int32_t skillId) { return "Skill/smallIcon_" + std::to_string(mod(skillId, 3)); }
std::string SkillBase::getEquipSmallIconResUrl(int32_t equipId) { return "ZhuangBei/smallIcon_" + std::to_string(mod(equipId, 3)); }
std::string SkillBase::getSkillIconResUrl(int32_t skillId) { return "Skill/Skill_" + std::to_string(skillId); }
std::string SkillBase::getEquipIconResUrl(int32_t equipId) { return "ZhuangBei/ZhuangBei_" + std::to_string(equipId); }

Ref<Sprite> SkillBase::pictureSprite(const std::string& atlasName, const std::string& textureName, bool flatten, int centerMode)
{
    auto sprite = runtime::make<Sprite>();
    auto atlas = _battleRes && !atlasName.empty() ? _battleRes->getAtlas(atlasName) : nullptr;
    // A missing atlas or picture gives an empty sprite: the placeholder then shows nothing.
    if (!atlas || !atlas->getRegion(textureName))
        return sprite;
    auto image = runtime::make<Image>(atlas->getTexture(textureName));
    if (centerMode == HalfSize) {
        image->setX(-0.5 * image->width());
        image->setY(-0.5 * image->height());
    } else if (centerMode == HalfSizeShifted) {
        // The minus applies before the shift, which rounds down: a texture 35 wide gives -35 >> 1
        // = -18, where HalfSize would give -17.5. The picture thus stays on whole units.
        image->setX(-runtime::ecma::toInt32(image->texture()->width()) >> 1);
        image->setY(-runtime::ecma::toInt32(image->texture()->height()) >> 1);
    }
    sprite->addChild(image);
    // Flattened only once the image is inside, because flattening fixes the content as it is at
    // that moment.
    if (flatten)
        sprite->flatten();
    return sprite;
}

Ref<Sprite> SkillBase::getSkillSmallIconReplaceObj(int32_t skillId, bool flatten)
{
    return pictureSprite(getSkillSmallIconResUrl(skillId), "Skill_" + std::to_string(skillId) + "_smallIcon", flatten, TopLeft);
}

Ref<Sprite> SkillBase::getEquipSmallIconReplaceObj(int32_t equipId, bool flatten)
{
    return pictureSprite(getEquipSmallIconResUrl(equipId), "ZhuangBei_" + std::to_string(equipId) + "_smallIcon", flatten, TopLeft);
}

Ref<Sprite> SkillBase::getSkillIconReplaceObj(int32_t skillId, bool flatten)
{
    return pictureSprite(getSkillIconResUrl(skillId), "Skill_" + std::to_string(skillId) + "_icon", flatten, TopLeft);
}

Ref<Sprite> SkillBase::getEquipIconReplaceObj(int32_t equipId, bool flatten, bool center)
{
    return pictureSprite(getEquipIconResUrl(equipId), "ZhuangBei_" + std::to_string(equipId) + "_icon", flatten,
        center ? HalfSizeShifted : TopLeft);
}

Ref<Sprite> SkillBase::getFaceIconReplaceObj(int32_t face, bool flatten, bool center)
{
    return pictureSprite(getFaceIconResUrl(face), "Face_" + std::to_string(face) + "_icon", flatten, center ? HalfSize : TopLeft);
}

Ref<Sprite> SkillBase::getFaceBodyReplaceObj(int32_t face, bool center)
{
    // The picture follows the number in the table record, not the face id, so faces whose records
    // name the same body texture share one picture.
    const std::string n = bodyNumber(face);
    if (n.empty())
        return runtime::make<Sprite>();
    return pictureSprite(getFaceBodyResUrl(face), "Face_" + n + "_body", true, center ? HalfSize : TopLeft);
}

runtime::geom::Point SkillBase::cellPoint(engine::display::DisplayObject* cell)
{
    // Without a cell the caller gets a default point and can still place its clip.
    if (!cell)
        return {};
    if (auto* image = dynamic_cast<common::image::ResTextureImageBase*>(cell))
        return image->globelPoint();
    return cell->localToGlobal(runtime::geom::Point(0, 0));
}

void SkillBase::showCell(const DisplayRef& cell, bool visible)
{
    if (cell)
        cell->setVisible(visible);
}

}
