/*
 * Keeps a table from protobuf field descriptors to small setter functions, each writing an
 * arbitrary int32 into one enum field of one generated class. Two macros produce the pieces: one
 * opens a class's private storage, the other builds a setter on top of it. Setters() files those
 * functions under their descriptors on first use, and FindRawEnumSetter is the only way in from
 * outside. A further field needs its setter line and its add line, plus an access line above them
 * if its class has none yet.
 */
#include "net/RawEnumFields.h"

#include <unordered_map>

#include "BSToGC.pb.h"
#include "GCToBS.pb.h"
#include "GCToCS.pb.h"
#include "GCToLS.pb.h"
#include "GCToSS.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"

namespace Vantrel::Network {
namespace {

// Generated message classes keep their fields in a private member `_impl_`, each field
// `<name>_` (the accessor name, lower case) holding the enum as a plain int. An explicit instantiation may name a private
// member, which gives a member pointer to it without touching the generated code.
template <auto Member, class Tag>
struct ImplAccess {
    // The explicit instantiation defines this function; the Tag struct merely declares it, so that
    // a call with a Tag argument finds it by argument-dependent lookup. The auto return type is
    // unknown until the definition has been instantiated, so the access line must stand above the
    // setters that use it.
    friend constexpr auto ImplOf(Tag) { return Member; }
};

// Use this once per class, since a second use would define the same Tag struct again. ShortMail
// therefore has one access line for its two setters.
#define VANTREL_IMPL_ACCESS(NS, CLS)                        \
    struct NS##_##CLS##_Tag {                               \
        friend constexpr auto ImplOf(NS##_##CLS##_Tag);     \
    };                                                      \
    template struct ImplAccess<&NS::CLS::_impl_, NS##_##CLS##_Tag>;

// The generated setter with the enum's first declared number sets the presence bit, then
// the storage takes the number that arrived.
#define VANTREL_RAW_ENUM(NS, CLS, FIELD)                                                                 \
    void NS##_##CLS##_##FIELD##_Set(google::protobuf::Message& m, std::int32_t value) {                  \
        auto& msg = static_cast<NS::CLS&>(m);                                                            \
        using E = std::remove_cvref_t<decltype(msg.FIELD())>;                                            \
        msg.set_##FIELD(static_cast<E>(google::protobuf::GetEnumDescriptor<E>()->value(0)->number()));   \
        (msg.*ImplOf(NS##_##CLS##_Tag{})).FIELD##_ = value;                                              \
    }

// FIELD takes the accessor's spelling because it is pasted into generated names: this pair yields
// GSToGC_HPChange_reason_Set, which calls set_reason and then writes reason_.
VANTREL_IMPL_ACCESS(GSToGC, HPChange)
VANTREL_RAW_ENUM(GSToGC, HPChange, reason)
VANTREL_IMPL_ACCESS(GSToGC, MpChange)
VANTREL_RAW_ENUM(GSToGC, MpChange, reason)
VANTREL_IMPL_ACCESS(GSToGC, GOAppear_AppearInfo)
VANTREL_RAW_ENUM(GSToGC, GOAppear_AppearInfo, obj_type)
VANTREL_IMPL_ACCESS(GSToGC, GOReleaseSkill)
VANTREL_RAW_ENUM(GSToGC, GOReleaseSkill, state)
VANTREL_IMPL_ACCESS(GSToGC, ShortMail)
VANTREL_RAW_ENUM(GSToGC, ShortMail, mailtype)
VANTREL_RAW_ENUM(GSToGC, ShortMail, mailstate)
VANTREL_IMPL_ACCESS(GSToGC, GoodsCfgInfo)
VANTREL_RAW_ENUM(GSToGC, GoodsCfgInfo, cfg_type)
VANTREL_IMPL_ACCESS(GSToGC, GuideAward_awardtype)
VANTREL_RAW_ENUM(GSToGC, GuideAward_awardtype, dt)
VANTREL_IMPL_ACCESS(GCToCS, Notice)
VANTREL_RAW_ENUM(GCToCS, Notice, type)
VANTREL_IMPL_ACCESS(GCToCS, AskCurtNotice)
VANTREL_RAW_ENUM(GCToCS, AskCurtNotice, type)
VANTREL_IMPL_ACCESS(GCToCS, AskCSCreateGuideBattle)
VANTREL_RAW_ENUM(GCToCS, AskCSCreateGuideBattle, ntype)
VANTREL_IMPL_ACCESS(GCToSS, AskSSGuideStepComp_taskinfo)
VANTREL_RAW_ENUM(GCToSS, AskSSGuideStepComp_taskinfo, dtype)

#undef VANTREL_RAW_ENUM
#undef VANTREL_IMPL_ACCESS

const std::unordered_map<const google::protobuf::FieldDescriptor*, RawEnumSetter>& Setters() {
    // Initialised once, even if several threads make the first call. The map is never deleted, so
    // lookups still work while other statics are destroyed at exit.
    static const auto* const table = [] {
        auto* t = new std::unordered_map<const google::protobuf::FieldDescriptor*, RawEnumSetter>();
        // The name must match the .proto spelling, case included: FindFieldByName returns null for
        // one it does not know.
        auto add = [t](const google::protobuf::Descriptor* d, const char* field, RawEnumSetter s) {
            (*t)[d->FindFieldByName(field)] = s;
        };
        add(GSToGC::HPChange::descriptor(), "reason", &GSToGC_HPChange_reason_Set);
        add(GSToGC::MpChange::descriptor(), "reason", &GSToGC_MpChange_reason_Set);
        add(GSToGC::GOAppear_AppearInfo::descriptor(), "obj_type", &GSToGC_GOAppear_AppearInfo_obj_type_Set);
        add(GSToGC::GOReleaseSkill::descriptor(), "state", &GSToGC_GOReleaseSkill_state_Set);
        // Here the two spellings differ: the descriptor knows mailType, while the accessor and the
        // setter built from it use mailtype.
        add(GSToGC::ShortMail::descriptor(), "mailType", &GSToGC_ShortMail_mailtype_Set);
        add(GSToGC::ShortMail::descriptor(), "mailState", &GSToGC_ShortMail_mailstate_Set);
        add(GSToGC::GoodsCfgInfo::descriptor(), "cfg_type", &GSToGC_GoodsCfgInfo_cfg_type_Set);
        add(GSToGC::GuideAward_awardtype::descriptor(), "dt", &GSToGC_GuideAward_awardtype_dt_Set);
        add(GCToCS::Notice::descriptor(), "type", &GCToCS_Notice_type_Set);
        add(GCToCS::AskCurtNotice::descriptor(), "type", &GCToCS_AskCurtNotice_type_Set);
        add(GCToCS::AskCSCreateGuideBattle::descriptor(), "ntype", &GCToCS_AskCSCreateGuideBattle_ntype_Set);
        add(GCToSS::AskSSGuideStepComp_taskinfo::descriptor(), "dtype", &GCToSS_AskSSGuideStepComp_taskinfo_dtype_Set);
        return t;
    }();
    return *table;
}

}  // namespace

// Lookup is by descriptor address, so the field must come from the generated classes' own
// descriptors. The setter casts its message unchecked: pass it only an object of the generated
// class that declares the field.
RawEnumSetter FindRawEnumSetter(const google::protobuf::FieldDescriptor* field) {
    const auto& t = Setters();
    auto it = t.find(field);
    return it == t.end() ? nullptr : it->second;
}

}  // namespace Vantrel::Network
