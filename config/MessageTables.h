#pragma once
// Records and readers of the message, message-display, loading-tip, map-object and
// camera-bounds tables.
#include <cstdint>
#include <string>
#include <string_view>

#include "config/TableReader.h"
#include "engine/Math.h"

class MsgConfigInfo {
public:
    MsgConfigInfo() = default;
    // A caller that changes a shown text copies the shared record first.
    MsgConfigInfo(const MsgConfigInfo& other) = default;
    MsgConfigInfo& operator=(const MsgConfigInfo& other) = default;

    std::int32_t id = 0;
    std::int32_t msgType = 0;  // 1 local tip, 2 world message; other kinds are not shown
    std::string content;
    std::int32_t effect = 0;  // id of the display setting
    std::string audio_name;
};

class MsgSettingConfigInfo {
public:
    std::int32_t id = 0;
    engine::Color color{0, 0, 0, 0};
    std::int32_t font_size = 0;
    std::int32_t font_effect = 0;
    engine::Color fontEffect_color{0, 0, 0, 0};
    engine::Vector2 fontEffect_distance;
    engine::Vector3 position_start_in;
    engine::Vector3 position_end_in;
    float position_time_in = 0;
    engine::Vector3 position_start_out;
    engine::Vector3 position_end_out;
    float position_time_out = 0;
    engine::Vector3 rotation_start_in;
    engine::Vector3 rotation_end_in;
    float rotation_time_in = 0;
    engine::Vector3 rotation_start_out;
    engine::Vector3 rotation_end_out;
    float rotation_time_out = 0;
    engine::Vector3 scale_start_in;
    engine::Vector3 scale_end_in;
    float scale_time_in = 0;
    engine::Vector3 scale_start_out;
    engine::Vector3 scale_end_out;
    float scale_time_out = 0;
    float alpha_start_in = 0;
    float alpha_end_in = 0;
    float alpha_time_in = 0;
    float alpha_start_out = 0;
    float alpha_end_out = 0;
    float alpha_time_out = 0;
    std::int32_t if_frame = 0;
    std::int32_t stayTime = 0;
};

class MapObjConfigInfo {
public:
    std::int32_t un32Id = 0;
    std::int32_t un32MapID = 0;
    std::int32_t eObjectTypeID = 0;
    std::int32_t un32ObjIdx = 0;
    std::int32_t n32Camp = 0;
    engine::Vector3 cBornDir;
    std::string ReplaceID;
    std::int32_t n32Visibility = 0;
    std::int32_t eAttackMode = 0;
};

class CameraRemotionConfigInfo {
public:
    std::int32_t un32MapID = 0;
    engine::Vector3 mLeftEdge;
    engine::Vector3 mRightEdge;
    engine::Vector3 mTopEdge;
    engine::Vector3 mBottomEdge;
    std::int32_t mMovementSpeed = 0;
};

// "Config/MsgCfg"
class ReadMsgConfig : public XmlTableReader {
public:
    explicit ReadMsgConfig(std::string_view xmlFilePath);
};

// "Config/MsgSettingCfg" (root MsgSettingConfig)
class ReadMsgSettingConfig : public XmlTableReader {
public:
    explicit ReadMsgSettingConfig(std::string_view xmlFilePath);
};

// "Config/LoadingTips", from the built-in resources only; every row also joins the bag of
// tip ids (LoadingTipData::AddIdList).
class ReadLoadingTipConfig : public XmlTableReader {
public:
    explicit ReadLoadingTipConfig(std::string_view xmlFilePath);
};

// "Config/MapObjCfg"
class ReadMapObjConfig : public XmlTableReader {
public:
    explicit ReadMapObjConfig(std::string_view xmlFilePath);
};

// "Config/CameraRemotion"
class ReadMoveCameraConfig : public XmlTableReader {
public:
    explicit ReadMoveCameraConfig(std::string_view xmlFilePath);
};
