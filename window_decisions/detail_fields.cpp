#include "window_decisions/detail_fields.h"

#include "window_decisions/column_setup.h"

namespace vantorel {

const std::array<DetailField, kDetailFieldCount>& detailFields()
{
    static const std::array<DetailField, kDetailFieldCount> fields{{
        {"Text1", resultColumnCaption(CanX), "参照型号"},
        {"Text2", resultColumnCaption(NewX), "新型号"},
        {"Text3", resultColumnCaption(OldX), "旧型号"},
        {"Text4", resultColumnCaption(Cont), "描述"},
        {"lblneijin", resultColumnCaption(NeiJin), "内径"},
        {"lblwaijin", resultColumnCaption(WaiJin), "外径"},
        {"lblhoudu", resultColumnCaption(Houdu), "厚度"},
        {"", resultColumnCaption(Leixing), ""},
    }};
    return fields;
}

} // namespace vantorel
