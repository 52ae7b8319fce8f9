// MyData: the app-configuration record, thirty text fields named as the server sends them.
#pragma once

#include <string>

#include "platform/core/TextRecord.h"

// Holds the configuration as plain text and lets generic code walk it by key. The same walk serves
// both ways in: the codec at the end of the file for a scene's preset, and GetData::parseRecord
// for a fetched body. No value is checked here; parseRecord tests adscounter on the fetched way
// only.
struct MyData {
    // A field added here also needs its line in forEachField, or the walk passes it by.
    std::string appname, package, adsstatus, adscounter, adxbanner, adxnative, adxinter, adxopen,
        adxreward, fbbanner, fbnative, fbinter, fbreward, applovinbanner, applovinnative,
        applovininter, applovinreward, unitybanner, unitynative, unityinter, unityreward,
        exitscreen, bottomnativeorbanner, howtoshowads, adplatform, webadsstatus, weburl, webicon,
        privacypolicyurl, level;

    // Calls fn(name, field) for each field in the record's order.
    template <class Fn>
    static void forEachField(Fn&& fn);
};

// Defined in the header because each caller's Fn needs its own instantiation.
template <class Fn>
void MyData::forEachField(Fn&& fn) {
    // The commas between the calls are comma operators, not argument separators: the left call
    // finishes first, so appname, package and adsstatus are visited in that order.
    fn("appname", &MyData::appname), fn("package", &MyData::package),
        fn("adsstatus", &MyData::adsstatus);
    fn("adscounter", &MyData::adscounter), fn("adxbanner", &MyData::adxbanner),
        fn("adxnative", &MyData::adxnative);
    fn("adxinter", &MyData::adxinter), fn("adxopen", &MyData::adxopen),
        fn("adxreward", &MyData::adxreward);
    fn("fbbanner", &MyData::fbbanner), fn("fbnative", &MyData::fbnative),
        fn("fbinter", &MyData::fbinter);
    fn("fbreward", &MyData::fbreward), fn("applovinbanner", &MyData::applovinbanner);
    fn("applovinnative", &MyData::applovinnative), fn("applovininter", &MyData::applovininter);
    fn("applovinreward", &MyData::applovinreward), fn("unitybanner", &MyData::unitybanner);
    fn("unitynative", &MyData::unitynative), fn("unityinter", &MyData::unityinter);
    fn("unityreward", &MyData::unityreward), fn("exitscreen", &MyData::exitscreen);
    fn("bottomnativeorbanner", &MyData::bottomnativeorbanner),
        fn("howtoshowads", &MyData::howtoshowads);
    fn("adplatform", &MyData::adplatform), fn("webadsstatus", &MyData::webadsstatus),
        fn("weburl", &MyData::weburl);
    fn("webicon", &MyData::webicon), fn("privacypolicyurl", &MyData::privacypolicyurl),
        fn("level", &MyData::level);
}

// The preset record in a scene file: an object of text fields; missing fields stay empty.
template <>
struct qb::FieldCodec<MyData> : qb::TextRecord<MyData> {};
