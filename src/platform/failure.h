#pragma once

#include <QString>
#include <exception>

// A failed call, carrying the failure number that handlers tell apart and the source that reported it.
class Failure : public std::exception {
public:
    // The failure numbers the program's handlers distinguish.
    enum Number : int {
        InvalidArgument = 5,
        Overflow = 6,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        FileNotFound = 53,
        ObjectMissing = 91,
        NoSuchElement = 340,
        CannotCreateObject = 429,
        ApplicationDefined = 1004,
    };

    Failure(int number, QString source, QString description = {})
        : number_(number), source_(std::move(source)), description_(std::move(description)) {}

    int number() const { return number_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return "Failure"; }

private:
    int number_;
    QString source_;
    QString description_;
};
