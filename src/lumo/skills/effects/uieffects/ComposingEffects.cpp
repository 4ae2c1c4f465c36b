/*
 * Fits effects with pictures chosen at run time: digits, skill and equipment icons, faces, hands
 * and backgrounds. Each class works in two steps that must agree: resNeedVec() adds its files to
 * the base list, and once they are loaded replaceObj() reads them back under the same names and
 * maps clip part names to new sprites. Two classes also place a background in the container, one
 * around startProcess() and stopProcess(), the other in createMC(), and must remove it themselves.
 */
#include "lumo/skills/effects/uieffects/ComposingEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::effects::uieffects {

using battle::BattleResNeed;
using common::Constants;
using engine::display::Image;
using engine::display::Sprite;
using runtime::Ref;
using Anchor = Picture::Anchor;

namespace {

const std::string kFolder = "resources/effects/uieffects/";

std::string folderPng(const std::string& name) { return kFolder + name + "." + Constants::imageExtension(); }
std::string folderXml(const std::string& name) { return kFolder + name + ".xml"; }

const std::string kXuYuanBgPng = "resources/ui/ui_xuyuan_bg.ctf";
const std::string kXuYuanBgXml = "resources/ui/ui_xuyuan_bg.xml";
std::string zhaoMuBgPng() { return "resources/ui/ui_zhaomu_beijing." + Constants::imageExtension(); }
const std::string kZhaoMuBgXml = "resources/ui/ui_zhaomu_beijing.xml";

// A whole number of a value; 0 for anything else.
int32_t wholeNumber(const runtime::Value& value)
{
    if (!value.isNumber())
        return 0;
    const double n = value.toNumber();
    // The finite test is needed because infinity equals its own truncation. So 3.0 gives 3, while
    // 3.5 and NaN give 0.
    return std::isfinite(n) && n == std::trunc(n) ? value.toInt32() : 0;
}

// An atlas kept as two files needs both the picture and its XML; pairAtlas() is later given the
// same two names.
void appendPair(battle::ResNeedList& list, const std::string& png, const std::string& xml)
{
    list.push_back({ BattleResNeed::TYPE_BITMAP, png });
    list.push_back({ BattleResNeed::TYPE_XML, xml });
}

}

// --- round digit ---

EffectRoundStart::EffectRoundStart(runtime::Value data, Ref<battle::BattleRes> res)
    : EffectBase(2, std::move(data), std::move(res))
{
}

// Data that is no whole number reads as round 0, which takes the first entry of ROUND_NAMES.
int32_t EffectRoundStart::dataAsRound() const { return wholeNumber(_data); }

battle::ResNeedList EffectRoundStart::resNeedVec()
{
    auto list = EffectBase::resNeedVec();
    appendPair(list, folderPng("roundnum"), folderXml("roundnum"));
    return list;
}

vexil::ReplaceMap EffectRoundStart::replaceObj()
{
    const int32_t round = dataAsRound();
    // The range test keeps a negative or too large round from indexing outside ROUND_NAMES.
    const std::string name = round >= 0 && round < static_cast<int32_t>(ROUND_NAMES.size()) ? ROUND_NAMES[static_cast<size_t>(round)] : "";
    auto atlas = pairAtlas(folderPng("roundnum"), folderXml("roundnum"));
    return { { "yi", replacedPicture(atlas, name, { Anchor::Centre, 0, 0, true }) } };
}

// --- skill icon ---

EffectCanWu::EffectCanWu(runtime::Value data, Ref<battle::BattleRes> res)
    : EffectBase(3, std::move(data), std::move(res))
{
}

// Used both for loading and for drawing, so the two always agree on the icon; unusable data gives
// id 0.
int32_t EffectCanWu::skillid() const { return wholeNumber(_data); }

battle::ResNeedList EffectCanWu::resNeedVec()
{
    auto list = EffectBase::resNeedVec();
    list.push_back({ BattleResNeed::TYPE_ATLAS, getSkillSmallIconResUrl(skillid()) });
    return list;
}

vexil::ReplaceMap EffectCanWu::replaceObj()
{
    const int32_t id = skillid();
    // Without a BattleRes the atlas is null, and replacedPicture() is still called with it.
    auto atlas = _battleRes ? _battleRes->getAtlas(getSkillSmallIconResUrl(id)) : nullptr;
    // The texture name is built from the id, so 12 looks for "Skill_12_smallIcon". The icon sits
    // 10 scaled units left of centre.
    return { { "jineng",
        replacedPicture(atlas, "Skill_" + std::to_string(id) + "_smallIcon",
            { Anchor::Centre, -10 * Constants::uiScale(), 0, true }) } };
}

// --- strengthening ---

EffectQiangHua::EffectQiangHua(runtime::Value data, Ref<battle::BattleRes> res)
    : EffectBase(5, std::move(data), std::move(res))
{
}

// Asks for two atlases: the pair with the digits and badges, and the icon atlas of the item being
// strengthened.
battle::ResNeedList EffectQiangHua::resNeedVec()
{
    auto list = EffectBase::resNeedVec();
    appendPair(list, folderPng("qianghua_params"), folderXml("qianghua_params"));
    list.push_back({ BattleResNeed::TYPE_ATLAS, getEquipIconResUrl(equipId()) });
    return list;
}

vexil::ReplaceMap EffectQiangHua::replaceObj()
{
    const int32_t gained = level();
    auto params = pairAtlas(folderPng("qianghua_params"), folderXml("qianghua_params"));
    // Only a gain of exactly 1 moves the badge to the right; other gains leave it at 0.
    const double badgeX = gained == 1 ? 15 * Constants::RationScreenWidth : 0;
    // The gain is used twice: as the texture name of the digit, and to pick the badge. A gain of 2
    // or more shows "baoji", anything lower "chenggong".
    return {
        { "shuzi", replacedPicture(params, std::to_string(gained), { Anchor::Centre, 0, 0, false }) },
        { "zb", getEquipIconReplaceObj(equipId(), true, true) },
        { "q002", replacedPicture(params, gained >= 2 ? "baoji" : "chenggong", { Anchor::TopLeft, badgeX, 0, true }) },
    };
}

// --- merge ---

EffectEquipHeCheng::EffectEquipHeCheng(runtime::Value data, Ref<battle::BattleRes> res)
    : EffectBase(16, std::move(data), std::move(res))
{
}

battle::ResNeedList EffectEquipHeCheng::resNeedVec()
{
    auto list = EffectBase::resNeedVec();
    list.push_back({ BattleResNeed::TYPE_ATLAS, getEquipIconResUrl(equipId()) });
    return list;
}

vexil::ReplaceMap EffectEquipHeCheng::replaceObj()
{
    // The merged item stands on the clip's origin; this one item is drawn centred instead.
    constexpr int32_t kCentredEquip = 22010030;
    const int32_t id = equipId();
    auto atlas = _battleRes ? _battleRes->getAtlas(getEquipIconResUrl(id)) : nullptr;
    const std::string texture = "ZhuangBei_" + std::to_string(id) + "_icon";
    // The offsets stay 0 when the region is missing, since there is no size to work from.
    double dx = 0;
    double dy = 0;
    if (atlas && atlas->getRegion(texture)) {
        auto tex = atlas->getTexture(texture);
        // Half the width is taken in whole pixels: a 75 by 80 icon gets dx -37 and dy -80, so its
        // bottom edge is on the origin. For the centred item dy is -40.
        dx = -(static_cast<int32_t>(tex->width()) >> 1);
        dy = id == kCentredEquip ? -tex->height() * 0.5 : -tex->height();
    }
    return { { "zb", replacedPicture(atlas, texture, { Anchor::TopLeft, dx, dy, true }) } };
}

// --- prayer ---

EffectXuYuan::EffectXuYuan(runtime::Value data, Ref<battle::BattleRes> res)
    : EffectBase(11, std::move(data), std::move(res))
{
}

EffectXuYuan::~EffectXuYuan() = default;

// Lists the background pair and the icon atlas of each of the three faces.
battle::ResNeedList EffectXuYuan::resNeedVec()
{
    auto list = EffectBase::resNeedVec();
    appendPair(list, kXuYuanBgPng, kXuYuanBgXml);
    for (const char* face : { "face1", "face2", "face3" }) {
        const std::string url = getFaceIconResUrl(static_cast<int32_t>(dataNumber(face)));
        // Faces may share an atlas; the test against the list so far keeps each url from being
        // added twice. If face1 and face3 have the same url, only two face atlases are listed.
        if (std::none_of(list.begin(), list.end(), [&](const auto& need) { return need.resUrl == url; }))
            list.push_back({ BattleResNeed::TYPE_ATLAS, url });
    }
    return list;
}

// Builds a new sprite on each call, so setting its alpha does not touch the other copies of the
// same face.
Ref<Sprite> EffectXuYuan::getFaceIcon(int32_t faceId, double alpha)
{
    auto icon = getFaceIconReplaceObj(faceId, true, true);
    icon->setAlpha(alpha);
    return icon;
}

// This atlas comes from the game's shared data, not from the files this effect loads, so it may be
// absent. Each link on the way is tested, and the atlas stays null if one is missing.
Ref<Sprite> EffectXuYuan::getCountIcon(int32_t count)
{
    Ref<engine::textures::TextureAtlas> atlas;
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->qiyuData)
        atlas = hub->data()->qiyuData->xuyuan_count_atals;
    // Only 10 and 5 have their own picture; any other count, 1 as well as 7, shows "yi".
    const char* name = count == 10 ? "shi" : count == 5 ? "wu" : "yi";
    return replacedPicture(atlas, name, { Anchor::TopLeft, -12, -10, false });
}

// The first two faces each fill four clip parts and the third fills one. The three extra copies of
// a face start fully transparent, and each part gets a sprite of its own.
vexil::ReplaceMap EffectXuYuan::replaceObj()
{
    const auto face1 = static_cast<int32_t>(dataNumber("face1"));
    const auto face2 = static_cast<int32_t>(dataNumber("face2"));
    const auto face3 = static_cast<int32_t>(dataNumber("face3"));
    return {
        { "rw02", getFaceIcon(face1) },
        { "rw022", getFaceIcon(face1, 0) },
        { "rw023", getFaceIcon(face1, 0) },
        { "rw024", getFaceIcon(face1, 0) },
        { "rw01", getFaceIcon(face2) },
        { "rw012", getFaceIcon(face2, 0) },
        { "rw013", getFaceIcon(face2, 0) },
        { "rw014", getFaceIcon(face2, 0) },
        { "rw020", getFaceIcon(face3) },
        { "sz", getCountIcon(static_cast<int32_t>(dataNumber("count"))) },
    };
}

// Puts up the background before the base class starts, so that children the base start appends to
// the container come above it. A missing file only costs the background; the effect still starts.
void EffectXuYuan::startProcess()
{
    // Clears what an earlier start left behind, so that two starts without a stop do not stack
    // backgrounds.
    dropBackground();
    auto bytes = _battleRes ? _battleRes->getBitmapOrCtfdata(kXuYuanBgPng) : nullptr;
    auto xml = _battleRes ? _battleRes->getXML(kXuYuanBgXml) : nullptr;
    if (bytes && xml && _container) {
        // Data that cannot be made into a texture is logged and leaves _bgAtlas null, which skips
        // the picture below.
        try {
            // Built anew at every start and freed at its stop: the picture is stage-sized.
            Ref<engine::textures::Texture> texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
            _bgAtlas = runtime::make<engine::textures::TextureAtlas>(texture, xml);
        } catch (const runtime::Error& e) {
            runtime::trace("[Effect] " + kXuYuanBgPng + " is no texture: " + e.message());
        }
        if (_bgAtlas && _bgAtlas->getRegion("xuyuanbg")) {
            _bgImage = runtime::make<Image>(_bgAtlas->getTexture("xuyuanbg"));
            const double w = _bgImage->width();
            const double h = _bgImage->height();
            // Guards the divisions below against an empty picture.
            if (w > 0 && h > 0) {
                // The larger ratio fills the stage with no gaps and keeps the proportions. For a
                // 480 by 400 picture on a 960 by 640 stage the ratios are 2 and 1.6, so it becomes
                // 960 by 800.
                const double cover = std::max(Constants::StageWidth() / w, Constants::StageHeight / h);
                _bgImage->setScaleX(cover);
                _bgImage->setScaleY(cover);
            }
            // Measured after scaling, so overflow is split evenly: 800 high on a stage of 640
            // gives y -80.
            _bgImage->setX((Constants::StageWidth() - _bgImage->width()) * 0.5);
            _bgImage->setY((Constants::StageHeight - _bgImage->height()) * 0.5);
            _container->addChild(_bgImage);
        }
    }
    EffectBase::startProcess();
}

// The base class stops first, while the background is still in place; then the picture and its
// atlas are freed.
void EffectXuYuan::stopProcess()
{
    EffectBase::stopProcess();
    dropBackground();
}

// The image goes before the atlas, so nothing on the stage still uses the texture when it is
// freed. Both fields are nulled, which makes a second call harmless.
void EffectXuYuan::dropBackground()
{
    if (_bgImage) {
        _bgImage->removeFromParent(true);
        _bgImage = nullptr;
    }
    if (_bgAtlas) {
        _bgAtlas->dispose();
        _bgAtlas = nullptr;
    }
}

// --- recruit ---

EffectZhaoMu::EffectZhaoMu(runtime::Value data, Ref<battle::BattleRes> res)
    : EffectBase(6, std::move(data), std::move(res))
{
}

battle::ResNeedList EffectZhaoMu::resNeedVec()
{
    auto list = EffectBase::resNeedVec();
    appendPair(list, zhaoMuBgPng(), kZhaoMuBgXml);
    return list;
}

// An empty sprite in place of "guang" makes that part show nothing. "chuanyuan" is replaced only
// when the data is a display object; otherwise it has no entry in the map.
vexil::ReplaceMap EffectZhaoMu::replaceObj()
{
    vexil::ReplaceMap map { { "guang", runtime::make<Sprite>() } };
    if (auto card = _data.as<engine::display::DisplayObject>())
        map["chuanyuan"] = card;
    return map;
}

void EffectZhaoMu::createMC()
{
    // The faded picture of an earlier run goes when a new one comes.
    dropBackground();
    auto atlas = pairAtlas(zhaoMuBgPng(), kZhaoMuBgXml);
    if (atlas && atlas->getRegion("zhaomu_beijing") && _container) {
        _image = runtime::make<Image>(atlas->getTexture("zhaomu_beijing"));
        _image->setX(0);
        _image->setY(0);
        _image->setWidth(Constants::StageWidth());
        _image->setHeight(Constants::StageHeight);
        // Index 0 is the bottom of the container. If _backgroundImage is already a child there,
        // this picture goes directly above it: with that one at 0, this one goes to 1.
        int32_t at = 0;
        if (_backgroundImage && _backgroundImage->parent() == _container.get())
            at = _container->getChildIndex(_backgroundImage.get()) + 1;
        _container->addChildAt(_image, at);
    }
    EffectBase::createMC();
    // Hooked up after the base call, which is where mc is expected to come from; without a clip
    // there is no fade.
    if (mc)
        mc->setEnterFrameFunc(runtime::bind(this, [this](int32_t frame, vexil::ConvertedMovieClip* clip) { onEnterFrame(frame, clip); }));
}

// Fades the background over four frames: alpha is 0.75 at frame 18, 0.5 at 19, 0.25 at 20 and 0 at
// 21. Earlier frames leave it alone.
void EffectZhaoMu::onEnterFrame(int32_t frame, vexil::ConvertedMovieClip* clip)
{
    if (frame < 18 || !_image)
        return;
    const double alpha = std::max(0.0, 1 - (frame - 17) * 0.25);
    // The lower limit of 0 also covers a first call that comes later than frame 21.
    _image->setAlpha(alpha);
    // Once the picture is invisible the callback removes itself; the image stays in the container
    // until dropBackground().
    if (alpha <= 0 && clip)
        clip->setEnterFrameFunc(nullptr);
}

void EffectZhaoMu::dropBackground()
{
    if (_image) {
        _image->removeFromParent(true);
        _image = nullptr;
    }
}

// The frame callback is taken off before the base class disposes, so no later frame reaches this
// object through the clip.
void EffectZhaoMu::dispose()
{
    dropBackground();
    if (mc)
        mc->setEnterFrameFunc(nullptr);
    EffectBase::dispose();
}

// --- rock-paper-scissors ---

EffectCaiQuan::EffectCaiQuan(int32_t key, int32_t rightShift, runtime::Value data, Ref<battle::BattleRes> res)
    : EffectBase(key, std::move(data), std::move(res))
    , _left(static_cast<int32_t>(dataNumber("left")))
    , _rightShift(rightShift)
{
}

// Maps ids onto a cycle of three, so 1 and 4 are rock, 2 is paper, and 0 and 3 are scissors. C++
// keeps the sign of a negative remainder, which is why 3 is added first: -1 becomes 2, paper.
std::string EffectCaiQuan::getTexNameById(int32_t id)
{
    int32_t i = id < 0 ? id + 3 : id;
    i = i % 3;
    if (i == 1)
        return "rock";
    if (i == 2)
        return "paper";
    return "scissors";
}

// One atlas pair holds the hands for both sides, so the list does not depend on the data.
battle::ResNeedList EffectCaiQuan::resNeedVec()
{
    auto list = EffectBase::resNeedVec();
    appendPair(list, folderPng("caiquan_replace"), folderXml("caiquan_replace"));
    return list;
}

// The right hand is derived from the left by the shift given at construction: left 1 with a shift
// of 1 shows rock against paper. The names are stored because scaleObj() reads them, so this must
// run first.
vexil::ReplaceMap EffectCaiQuan::replaceObj()
{
    _leftTextName = getTexNameById(_left);
    _rightTextName = getTexNameById(_left + _rightShift);
    auto atlas = pairAtlas(folderPng("caiquan_replace"), folderXml("caiquan_replace"));
    return {
        { "left", replacedPicture(atlas, _leftTextName, { Anchor::Centre, 0, 0, false }) },
        { "right", replacedPicture(atlas, _rightTextName, { Anchor::Centre, 0, 0, false }) },
    };
}

vexil::ScaleList EffectCaiQuan::scaleObj()
{
    // A rock is drawn mirrored on whichever side it shows.
    vexil::ScaleList list;
    // The two sides are tested separately, so a draw of rock against rock lists both.
    if (_leftTextName == "rock")
        list.push_back({ "left", { -1, 0, 0, 0 } });
    if (_rightTextName == "rock")
        list.push_back({ "right", { -1, 0, 0, 0 } });
    return list;
}

}
