// Values between the layer and COM's VARIANTs, field by field, as a COM server reads them.
#include "automation/com/com_object.h"
#include "automation/com/com_variant.h"

#include <gtest/gtest.h>

namespace tarvin::automation::com {
namespace {

ComPtr<IDispatch> NoDispatch(const ObjectPtr&) {
    ADD_FAILURE() << "no object was expected";
    return {};
}

ObjectPtr NoObject(ComPtr<IDispatch>) {
    ADD_FAILURE() << "no object was expected";
    return nullptr;
}

TEST(ComVariantTest, ValuesGoOutAsAutomationTypes) {
    ComVariants out(6);
    ToComVariant(true, out[0], NoDispatch);
    ToComVariant(false, out[1], NoDispatch);
    ToComVariant(std::int32_t{-7}, out[2], NoDispatch);
    ToComVariant(200.5, out[3], NoDispatch);
    ToComVariant(std::string("Отчёт №1 — ёЁ"), out[4], NoDispatch);
    ToComVariant(Variant{}, out[5], NoDispatch);

    EXPECT_EQ(V_VT(&out[0]), VT_BOOL);
    EXPECT_EQ(V_BOOL(&out[0]), -1); // VARIANT_TRUE
    EXPECT_EQ(V_VT(&out[1]), VT_BOOL);
    EXPECT_EQ(V_BOOL(&out[1]), 0);
    EXPECT_EQ(V_VT(&out[2]), VT_I4);
    EXPECT_EQ(V_I4(&out[2]), -7);
    EXPECT_EQ(V_VT(&out[3]), VT_R8);
    EXPECT_EQ(V_R8(&out[3]), 200.5);
    ASSERT_EQ(V_VT(&out[4]), VT_BSTR);
    EXPECT_EQ(std::wstring(V_BSTR(&out[4]), SysStringLen(V_BSTR(&out[4]))),
              L"\u041e\u0442\u0447\u0451\u0442 \u21161 \u2014 \u0451\u0401");
    EXPECT_EQ(V_VT(&out[5]), VT_EMPTY);
}

TEST(ComVariantTest, ValuesComeInAsTheLayersTypes) {
    const struct {
        const char* what;
        VARTYPE type;
        void (*fill)(VARIANT&);
        Variant expected;
    } cases[] = {
        {"empty", VT_EMPTY, [](VARIANT&) {}, Variant{}},
        {"null", VT_NULL, [](VARIANT&) {}, Variant{}},
        {"true", VT_BOOL, [](VARIANT& v) { V_BOOL(&v) = VARIANT_TRUE; }, true},
        {"false", VT_BOOL, [](VARIANT& v) { V_BOOL(&v) = VARIANT_FALSE; }, false},
        {"long", VT_I4, [](VARIANT& v) { V_I4(&v) = -70000; }, std::int32_t{-70000}},
        {"short", VT_I2, [](VARIANT& v) { V_I2(&v) = -3; }, std::int32_t{-3}},
        {"byte", VT_UI1, [](VARIANT& v) { V_UI1(&v) = 200; }, std::int32_t{200}},
        {"unsigned long that fits", VT_UI4, [](VARIANT& v) { V_UI4(&v) = 5; }, std::int32_t{5}},
        {"unsigned long that does not", VT_UI4, [](VARIANT& v) { V_UI4(&v) = 4000000000u; },
         4000000000.0},
        {"64-bit", VT_I8, [](VARIANT& v) { V_I8(&v) = -5000000000; }, -5000000000.0},
        {"single", VT_R4, [](VARIANT& v) { V_R4(&v) = 200.5f; }, 200.5},
        {"double", VT_R8, [](VARIANT& v) { V_R8(&v) = 0.1; }, 0.1},
        {"currency", VT_CY, [](VARIANT& v) { V_CY(&v).int64 = 12345; }, 1.2345},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComVariants in(1);
        V_VT(&in[0]) = c.type;
        c.fill(in[0]);
        EXPECT_EQ(FromComVariant(in[0], NoObject), c.expected);
    }
}

TEST(ComVariantTest, TextsAndReferencesAreRead) {
    ComVariants in(2);
    V_VT(&in[0]) = VT_BSTR;
    V_BSTR(&in[0]) = SysAllocString(L"\u0424\u0430\u0437\u0430 \u0435\u0451");
    EXPECT_EQ(FromComVariant(in[0], NoObject), Variant(std::string("Фаза её")));

    LONG value = 42;
    V_VT(&in[1]) = VT_BYREF | VT_I4;
    V_I4REF(&in[1]) = &value;
    EXPECT_EQ(FromComVariant(in[1], NoObject), Variant(std::int32_t{42}));
}

TEST(ComVariantTest, NothingIsEmptyAndOtherTypesAreRefused) {
    ComVariants in(2);
    V_VT(&in[0]) = VT_DISPATCH;
    V_DISPATCH(&in[0]) = nullptr;
    EXPECT_EQ(FromComVariant(in[0], NoObject), Variant{});

    V_VT(&in[1]) = VT_ERROR;
    V_ERROR(&in[1]) = DISP_E_PARAMNOTFOUND;
    EXPECT_THROW(FromComVariant(in[1], NoObject), AutomationError);
}

TEST(ComVariantTest, OnlyObjectsOfComGoToCom) {
    class Local : public Object {
    public:
        Variant Invoke(std::string_view, InvokeKind, const std::vector<Variant>&) override {
            return {};
        }
    };
    ComVariants out(1);
    EXPECT_THROW(ToComVariant(ObjectPtr(std::make_shared<Local>()), out[0], DispatchOfComObject),
                 AutomationError);
    EXPECT_EQ(V_VT(&out[0]), VT_EMPTY);
}

} // namespace
} // namespace tarvin::automation::com
