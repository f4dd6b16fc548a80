/*
 * Reads five XML tables into the shared dictionaries of ConfigTables, with one reader constructor
 * per table. They follow one pattern: open the document, give up without touching the dictionary
 * if there is no root, then let ReadRows parse each row through a column map and pass the record
 * on to be stored under its id. The loading-tip reader also feeds the id bag of LoadingTipData, so
 * running it changes two pieces of shared state.
 */
#include "config/MessageTables.h"

#include <utility>

#include "config/ConfigTables.h"
#include "config/LoadingTipData.h"

using namespace Vantrel::ConfigXml;

ReadMsgConfig::ReadMsgConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "MsgCfg", MissingFileLine::None);
    if (!root) return;
    using R = MsgConfigInfo;
    using S = Columns<R>;
    // Column and field names differ in places: type fills msgType and sound fills audio_name. The
    // effect number is stored as read, without checking that a display setting with that id
    // exists.
    static const ColumnMap<R> columns = {
        {"type", S::Set<&R::msgType, Int>},
        {"content", S::Set<&R::content, Text>},
        {"effect", S::Set<&R::effect, Int>},
        {"sound", S::Set<&R::audio_name, Text>},
    };
    auto& dict = ConfigTables::Get().msgXmlInfoDic;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.id = Int(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

ReadMsgSettingConfig::ReadMsgSettingConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "MsgSettingConfig", MissingFileLine::None);
    if (!root) return;
    using R = MsgSettingConfigInfo;
    using S = Columns<R>;
    // The strings are the table's column names and the member pointers are ours, so a field can be
    // renamed freely but a string cannot. For instance, effect fills font_effect and staytime
    // fills stayTime. The position, rotation, scale and alpha groups each have a start, an end and
    // a time for both the in and the out phase; a new group needs all six entries.
    static const ColumnMap<R> columns = {
        {"color", S::Set<&R::color, Colour>},
        {"font_size", S::Set<&R::font_size, Int>},
        {"effect", S::Set<&R::font_effect, Int>},
        {"effect_color", S::Set<&R::fontEffect_color, Colour>},
        {"effect_distance", S::Set<&R::fontEffect_distance, Vec2>},
        {"position_start_in", S::Set<&R::position_start_in, Vec3>},
        {"position_end_in", S::Set<&R::position_end_in, Vec3>},
        {"position_time_in", S::Set<&R::position_time_in, Float>},
        {"position_start_out", S::Set<&R::position_start_out, Vec3>},
        {"position_end_out", S::Set<&R::position_end_out, Vec3>},
        {"position_time_out", S::Set<&R::position_time_out, Float>},
        {"rotation_start_in", S::Set<&R::rotation_start_in, Vec3>},
        {"rotation_end_in", S::Set<&R::rotation_end_in, Vec3>},
        {"rotation_time_in", S::Set<&R::rotation_time_in, Float>},
        {"rotation_start_out", S::Set<&R::rotation_start_out, Vec3>},
        {"rotation_end_out", S::Set<&R::rotation_end_out, Vec3>},
        {"rotation_time_out", S::Set<&R::rotation_time_out, Float>},
        {"scale_start_in", S::Set<&R::scale_start_in, Vec3>},
        {"scale_end_in", S::Set<&R::scale_end_in, Vec3>},
        {"scale_time_in", S::Set<&R::scale_time_in, Float>},
        {"scale_start_out", S::Set<&R::scale_start_out, Vec3>},
        {"scale_end_out", S::Set<&R::scale_end_out, Vec3>},
        {"scale_time_out", S::Set<&R::scale_time_out, Float>},
        {"alpha_start_in", S::Set<&R::alpha_start_in, Float>},
        {"alpha_end_in", S::Set<&R::alpha_end_in, Float>},
        {"alpha_time_in", S::Set<&R::alpha_time_in, Float>},
        {"alpha_start_out", S::Set<&R::alpha_start_out, Float>},
        {"alpha_end_out", S::Set<&R::alpha_end_out, Float>},
        {"alpha_time_out", S::Set<&R::alpha_time_out, Float>},
        {"if_frame", S::Set<&R::if_frame, Int>},
        {"staytime", S::Set<&R::stayTime, Int>},
    };
    auto& dict = ConfigTables::Get().msgSettingXmlInfoDic;
    ReadRows<R>(
        root, xmlFilePath, "id", columns, [](R& r, std::string_view key) { r.id = Int(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// LoadingTipData::GetIdList relies on this reader to fill its empty bag, so the AddIdList call
// below must stay even though the dictionary already holds the ids.
ReadLoadingTipConfig::ReadLoadingTipConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "LoadingTips", MissingFileLine::Logged, /*builtInOnly=*/true);
    if (!root) return;
    using R = LoadingTipData;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"Content", S::Set<&R::Tip, Text>},
    };
    auto& dict = ConfigTables::Get().loadingTipXmlInfoDic;
    ReadRows<R>(
        root, xmlFilePath, "Num", columns, [](R& r, std::string_view key) { r.Num = Int(key); },
        [&](R&& r) {
            // Taken out first because the record is moved from on the next line and the id is
            // needed once more after that.
            std::int32_t num = r.Num;
            dict.Add(num, std::move(r));
            // Comes after the Add, so if that throws, the bag does not gain an id that has no
            // record.
            LoadingTipData::AddIdList(num);
        });
}

ReadMapObjConfig::ReadMapObjConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "MapObjCfg", MissingFileLine::Logged);
    if (!root) return;
    using R = MapObjConfigInfo;
    using S = Columns<R>;
    // The map id is an ordinary column here, not the key, so many objects can share one map;
    // finding the objects of a map means going through the records and comparing un32MapID.
    static const ColumnMap<R> columns = {
        {"un32MapID", S::Set<&R::un32MapID, Int>},
        {"eObjectTypeID", S::Set<&R::eObjectTypeID, Int>},
        {"un32ObjIdx", S::Set<&R::un32ObjIdx, Int>},
        {"n32Camp", S::Set<&R::n32Camp, Int>},
        {"cBornDir", S::Set<&R::cBornDir, Vec3>},
        {"ReplaceID", S::Set<&R::ReplaceID, Text>},
        {"n32Visibility", S::Set<&R::n32Visibility, Int>},
        {"eAttackMode", S::Set<&R::eAttackMode, Int>},
    };
    auto& dict = ConfigTables::Get().mapObjXmlInfoDict;
    // Ids are parsed as signed integers, matching the record's field and the key passed to Add, in
    // spite of the un32 prefix.
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.un32Id = Int(key); },
        [&](R&& r) { dict.Add(r.un32Id, std::move(r)); });
}

ReadMoveCameraConfig::ReadMoveCameraConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "CameraRemotion", MissingFileLine::Logged);
    if (!root) return;
    using R = CameraRemotionConfigInfo;
    using S = Columns<R>;
    // The four edges are full vectors, not single coordinates, while the speed is a whole number,
    // so a fractional speed would need another field type as well as another parser.
    static const ColumnMap<R> columns = {
        {"LeftEdge", S::Set<&R::mLeftEdge, Vec3>},
        {"RightEdge", S::Set<&R::mRightEdge, Vec3>},
        {"TopEdge", S::Set<&R::mTopEdge, Vec3>},
        {"BottomEdge", S::Set<&R::mBottomEdge, Vec3>},
        {"MovementSpeed", S::Set<&R::mMovementSpeed, Int>},
    };
    auto& dict = ConfigTables::Get().cameraXmlInfoDict;
    // Here the map id is itself the key, so a map has a single set of camera bounds, unlike the
    // map objects above.
    ReadRows<R>(
        root, xmlFilePath, "un32MapID", columns, [](R& r, std::string_view key) { r.un32MapID = Int(key); },
        [&](R&& r) { dict.Add(r.un32MapID, std::move(r)); });
}
