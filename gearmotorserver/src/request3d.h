// One request of the 3D drawing server: the designation is analysed into up to 32 part slots
// (component kind and key), the slots are ordered, the part writer of the gear series places
// them, and they are written as a "#GROUP_3D#" action string. A Request3D lives for one request.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "view_database.h"

namespace ivelt {

struct GPartSlot {
    std::string letter;  // "M" master, "P" the others
    std::string kind;    // Id in GPart and Reihenfolge
    std::string key;     // SubId in GPart
    std::string mode1 = "1", mode2 = "1", mode3 = "1", mode4 = "2";
    std::string className, identNumber;
    double x = 0, y = 0, z = 0;
    double angle1 = 0, angle2 = 0, angle3 = 0;
    int position = 0;
};

struct WriterRules;

class Request3D {
public:
    Request3D(ViewDatabase& db, std::string parameter);
    // The action string, or "#ERROR#". A RequestError ends the request.
    std::string run();

private:
    friend struct Writer3D;
    static constexpr int kMaxParts = 32;

    void splitte_Parameter();
    void analysiere_Getriebe();
    void addFlanges(const std::string& outputKind);
    void addFeet(const std::string& outputKind);
    void addTorqueArm();
    void analysiere_Motor();
    void waehle_Systemdeckel();
    void addiere_Klemmkasten();
    void analysiere_Anbau();
    void addBrake(bool& brakeMark, bool& coverMark);
    void addBrakeWithFlangeCover();
    void sortiere_Teile();
    void schreibe_Output();

    GPartSlot& addPart(std::string kind, std::string key);
    void positionSetA(GPartSlot& slot) const;

    ViewDatabase& db_;
    std::string parameter_;

    std::array<GPartSlot, kMaxParts + 1> parts_{};  // slot 0 is never filled
    int partCount_ = 0;

    std::string gearUnit_, motorToken_, addOnToken_, extraToken_, ventSuffix_;
    std::string terminalBox_, boxPosition_, writerVariant_, seriesSide_, series_;
    std::string doubleGear_, mountLetters_, gearSuffix_, boxKeyK_, accessoryCode_;
    std::string motorCode_, motorCodeHl_, releaseClass_, systemCoverKey_, motorSize_, gearKey_;
    bool shaftZWV_ = false, shaftZWH_ = false, shaftHWVP_ = false, shaftHWVS_ = false, shaftHWHS_ = false;
    bool shaftZWVL_ = false, shaftZWHL_ = false;
    bool vertical_ = false, horizontal_ = false, adapterPart_ = false, flangeCover_ = false;
    bool encoder_ = false, shaftPart_ = false, optionD_ = false, brakeNoK_ = false;
    bool releaseA_ = false, releaseN_ = false, backstopR_ = false, backstopL_ = false;
    bool motorDA_ = false, threeD_ = false, preStage_ = false, failed_ = false;
    double coverYo_ = 0, doubleGearCoverYo_ = 0, dmstXo_ = 0, dmstYo_ = 0, dmstZo_ = 0;
    // Writer state of the request.
    double chainX_ = 0, gearY_ = 0, gearZ_ = 0, motorStartX_ = 0, firstOutputX_ = 0;
    std::string result_;
};

}  // namespace ivelt
