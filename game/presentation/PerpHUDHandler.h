#pragma once
#include <optional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"

namespace game {

class PerpManager;
struct Move;

// The two panels about one perp: the inspection a tap on the perp opens (its name, health, armour and
// courage, its queued move, accuracy, status and kill bonus), and the interrogation panel, whose courage
// bar slides to the perp's new courage after each interrogation card.
class PerpHUDHandler : public MonoSingleton<PerpHUDHandler> {
public:
    engine::Ref<engine::GameObject> perpDetailsObject;  // root of both panels
    engine::Ref<engine::GameObject> perpZoomInfoRoot;
    engine::Ref<engine::GameObject> perpInterrogationInfoRoot;
    engine::Ref<engine::GameObject> perpCourageObject;
    engine::Ref<engine::Text> perpNameText;
    engine::Ref<engine::Image> hitPoints;  // bars: their fill is the fraction
    engine::Ref<engine::Text> hitPointsNumberText;
    engine::Ref<engine::Image> armourPoints;
    engine::Ref<engine::Text> armourPointsNumberText;
    engine::Ref<engine::Image> couragePoints;
    engine::Ref<engine::Text> couragePointsNumberText;
    engine::Ref<engine::Text> weaponText;
    engine::Ref<engine::Text> accuracyText;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> recyclingKillBonusText;
    engine::Ref<engine::Text> interrogationPerpNameText;
    engine::Ref<engine::Image> couragePointsInterrogation;
    engine::Ref<engine::Text> couragePointsNumberTextInterrogation;
    engine::Ref<PerpManager> info;  // the perp being interrogated
    bool updateCourage = false;     // the courage bar is sliding
    float startCouragePointsInterrogation = 0;
    float endCouragePointsInterrogation = 0;
    float t = 0;
    float speed = 1.0f;  // progress of the slide per second

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("perpDetailsObject", perpDetailsObject);
        v("perpZoomInfoRoot", perpZoomInfoRoot);
        v("perpInterrogationInfoRoot", perpInterrogationInfoRoot);
        v("perpCourageObject", perpCourageObject);
        v("perpNameText", perpNameText);
        v("hitPoints", hitPoints);
        v("hitPointsNumberText", hitPointsNumberText);
        v("armourPoints", armourPoints);
        v("armourPointsNumberText", armourPointsNumberText);
        v("couragePoints", couragePoints);
        v("couragePointsNumberText", couragePointsNumberText);
        v("weaponText", weaponText);
        v("accuracyText", accuracyText);
        v("statusText", statusText);
        v("recyclingKillBonusText", recyclingKillBonusText);
        v("interrogationPerpNameText", interrogationPerpNameText);
        v("couragePointsInterrogation", couragePointsInterrogation);
        v("couragePointsNumberTextInterrogation", couragePointsNumberTextInterrogation);
        v("speed", speed);
    }

    // The inspection panel of a tapped perp.
    void SetUpInspectHudInfo(PerpManager* perpInfo);
    // "Knocked Out, Bleeding", "Subdued", "Dead", "Bleeding, Blinded" or "None".
    static std::string GetStatusEffect(const PerpManager& perpInfo);
    // The interrogation panel of the interrogated perp.
    void SetUpInterrogationInfo(PerpManager* perpInfo);
    // The courage bar slides from where it is to the perp's courage now.
    void UpdateCourage();
    void Update() override;
    // Closes the panels; during an interrogation the camera goes back too.
    void TurnOffHUD();

    // What the perp's queued move is: "Handgun: 12 DMG", "Team Medi Pack"; none where the line keeps
    // what it showed.
    static std::optional<std::string> MoveLine(const Move& move);

private:
    static bool OnTheFirstPatrol();
};

}  // namespace game
