import java.util.Arrays;
import java.util.List;
import java.util.Objects;

/** The assertions of the JVM tests; a failure ends the test program with an error. */
final class Check {
    private Check() {}

    static void isTrue(boolean condition, String what) {
        if (!condition) {
            throw new AssertionError(what);
        }
    }

    static void equal(Object expected, Object actual, String what) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError(what + ": expected <" + expected + "> but was <" + actual + ">");
        }
    }

    static void lines(List<String> expected, String[] actual, String what) {
        equal(expected, Arrays.asList(actual), what);
    }
}
