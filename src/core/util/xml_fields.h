#pragma once

// Lists, once, the fields of a record that is stored as XML (see core/util/xml.h). Put it last in the record:
//
//     struct C_RageLevel {
//         int Level = 0;
//         int From = 0;
//         int To = 0;
//
//         XML_FIELDS(C_RageLevel, Level, From, To)
//     };
//
// A field may be a number, bool, text, DateTime, SafeInt, an enumeration with EnumNames, another such record, or a
// vector or optional of these.
#define XML_FIELDS(Record, ...)                      \
    static constexpr const char* kXmlName = #Record; \
    void VisitFields(auto&& visit) {                 \
        visit(#__VA_ARGS__, __VA_ARGS__);            \
    }                                                \
    void VisitFields(auto&& visit) const {           \
        visit(#__VA_ARGS__, __VA_ARGS__);            \
    }
