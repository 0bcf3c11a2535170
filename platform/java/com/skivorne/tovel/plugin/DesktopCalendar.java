package com.skivorne.tovel.plugin;

import java.time.Instant;
import java.time.LocalDate;
import java.time.ZoneId;

/** The local date at a time in seconds since the epoch, in the forms the native game asks for. */
final class DesktopCalendar {
    private DesktopCalendar() {}

    /** The date as yyyymmdd, for example 20231114. */
    static long dayNumber(long seconds, ZoneId zone) {
        return yyyymmdd(localDate(seconds, zone));
    }

    /** The date of the day before, as yyyymmdd. */
    static long previousDayNumber(long seconds, ZoneId zone) {
        return yyyymmdd(localDate(seconds, zone).minusDays(1));
    }

    /** 1 for Sunday to 7 for Saturday, as java.util.Calendar numbers the days of the week. */
    static long weekday(long seconds, ZoneId zone) {
        return localDate(seconds, zone).getDayOfWeek().getValue() % 7 + 1;
    }

    private static LocalDate localDate(long seconds, ZoneId zone) {
        return Instant.ofEpochSecond(seconds).atZone(zone).toLocalDate();
    }

    private static long yyyymmdd(LocalDate date) {
        return date.getYear() * 10000L + date.getMonthValue() * 100L + date.getDayOfMonth();
    }
}
