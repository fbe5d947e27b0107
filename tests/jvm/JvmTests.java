import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

/**
 * Loads libironbulwark.so into this JVM through the shell class and drives its native methods.
 * One case per run: java JvmTests <case>.
 */
final class JvmTests {
    private static final int JNI_VERSION_1_4 = 0x00010004;

    /** Every message box the library showed, as "title|text". */
    private static final List<String> shown = new ArrayList<>();

    private JvmTests() {}

    public static void main(String[] args) throws IOException {
        Shell.onMessageBox((title, text) -> shown.add(title + "|" + text));
        JvmProbe.load();
        switch (args[0]) {
            case "load": load(); break;
            case "environment": environment(); break;
            case "paths": paths(); break;
            case "keys": keys(); break;
            case "messages": messages(); break;
            case "messageBox": messageBox(); break;
            case "downloads": downloads(); break;
            case "downloadAnsweredAtOnce": downloadAnsweredAtOnce(); break;
            case "purchases": purchases(); break;
            case "touches": touches(); break;
            case "lifecycle": lifecycle(); break;
            default: throw new IllegalArgumentException("no test case " + args[0]);
        }
        System.out.println(args[0] + ": passed");
    }

    private static void load() {
        Check.isTrue(JvmProbe.vmIsStored(), "the load entry hands the VM to the engine");
        Check.equal(JNI_VERSION_1_4, JvmProbe.callLoadEntry(), "version");
        Shell.setEnviroment("/sdcard", "p", "u");
        Shell.setPaths("/data/app/p.apk");
        Check.equal(JNI_VERSION_1_4, JvmProbe.callLoadEntry(), "version after the hand-overs");
        Check.isTrue(JvmProbe.vmIsStored(), "the VM is still known");
    }

    private static void environment() {
        List<String> none = Arrays.asList("", "", "");
        Check.lines(none, JvmProbe.environment(), "before the hand-over");
        Shell.setEnviroment(null, null, null);
        Check.lines(none, JvmProbe.environment(), "all null");

        Shell.setEnviroment("/sdcard/é", "com.quarn.ironbulwark2", "user-1");
        List<String> first = Arrays.asList("/sdcard/é/", "com.quarn.ironbulwark2", "user-1");
        Check.lines(first, JvmProbe.environment(), "stored");
        Shell.setEnviroment("/other", "pkg", null);
        Shell.setEnviroment(null, "pkg", "id");
        Shell.setEnviroment("/other", null, "id");
        Check.lines(first, JvmProbe.environment(), "a null string stores none of the three");

        Shell.setEnviroment("/mnt/sd/", "pkg2", "id2");
        Check.lines(Arrays.asList("/mnt/sd/", "pkg2", "id2"), JvmProbe.environment(), "replaced");
    }

    private static void paths() {
        Check.isTrue(JvmProbe.captureStderr(), "stderr captured");
        Shell.setPaths("/data/app/com.quarn.ironbulwark2-1.apk");
        Shell.setPaths("/data/app/archive.zip");
        Shell.setPaths(null);
        String log = JvmProbe.endCapture();
        Check.equal("Quarn: /data/app/com.quarn.ironbulwark2-1.apk\nQuarn: /data/app/archive.zip\n",
                log, "one log line per path, none for null");
        Check.equal("/data/app/com.quarn.ironbulwark2-1.apk", JvmProbe.packagePath(),
                "a path without .apk is not taken");
    }

    private static void keys() {
        JvmProbe.listenKeys();
        int[] keys = {4, 82, 24, 0, -1, 3};
        boolean[] answers = {true, true, false, false, false, false};
        for (int i = 0; i < keys.length; ++i) {
            Check.equal(answers[i], Shell.keyDown(keys[i]), "answer for key " + keys[i]);
        }
        Check.lines(Arrays.asList("key 4", "key 82", "key 24", "key 0", "key -1", "key 3"),
                JvmProbe.reports(), "every key reaches the listeners");
    }

    private static void messages() {
        JvmProbe.listenMessages();
        Shell.message(1, -2, "hello, game");
        Shell.message(3, 4, null);
        Check.lines(Arrays.asList("message 1 -2 hello, game"), JvmProbe.reports(),
                "a null text is ignored");
    }

    private static void messageBox() {
        Check.isTrue(JvmProbe.messageBox("text", "title"), "no exception left");
        Check.isTrue(JvmProbe.messageBox("no title", null), "no exception left");
        Check.isTrue(JvmProbe.messageBox(null, "no text"), "no exception left");
        Check.isTrue(JvmProbe.messageBox("€ 𝄞 é", "@cmd@"), "no exception left");
        Check.equal(Arrays.asList("title|text", "|no title", "@cmd@|€ 𝄞 é"), shown,
                "title first, then text; a null text sends nothing");

        Shell.onMessageBox((title, text) -> {
            throw new IllegalStateException("the shell failed");
        });
        Check.isTrue(JvmProbe.messageBox("text", "title"),
                "an exception thrown by the shell is not left pending");
    }

    private static void downloads() {
        String url = "http://downloads.invalid/a_more.php?app=p&scale=2";
        JvmProbe.listenDownloads(url);
        Check.isTrue(JvmProbe.download(url, "/sd/p/More/more.zip"), "first request");
        Check.isTrue(JvmProbe.download(url, "/elsewhere.zip"), "second request");
        Check.equal(Arrays.asList("@download@|" + url + ",/sd/p/More/more.zip"), shown,
                "a pending URL is requested once");

        Shell.downloadProgress(url, 40);
        Shell.downloadProgress(null, 1);
        Shell.downloadComplete(null, true);
        Shell.downloadComplete(url, false);
        Check.isTrue(!JvmProbe.isPending(url), "completion ends the request");
        Shell.downloadComplete(url, true);
        Check.lines(Arrays.asList("progress " + url + " 40", "complete " + url + " 1",
                "complete " + url + " 0"), JvmProbe.reports(), "reports reach the listener");

        JvmProbe.download(url, "/sd/again.zip");
        Check.equal("@download@|" + url + ",/sd/again.zip", shown.get(shown.size() - 1),
                "requested again after its completion");
    }

    /** A shell that answers "@download@" from inside showMessageBox, as one without a server. */
    private static void downloadAnsweredAtOnce() {
        String url = "http://downloads.invalid/ap_pelmet.php";
        JvmProbe.listenDownloads(url);
        Shell.onMessageBox((title, text) -> {
            shown.add(title + "|" + text);
            Shell.downloadComplete(text.substring(0, text.indexOf(',')), false);
        });
        JvmProbe.download(url, "/w/ap.zip");
        Check.isTrue(!JvmProbe.isPending(url), "the answer ended the request");
        Check.lines(Arrays.asList("complete " + url + " 1"), JvmProbe.reports(), "failed");
        JvmProbe.download(url, "/w/ap.zip");
        Check.equal(2, shown.size(), "a new request is sent");
    }

    private static void purchases() {
        Shell.purchaseResult("com.quarn.ironbulwark2.1", 0);  // nobody listens yet: lost
        JvmProbe.listenPurchases();
        Shell.purchaseResult("com.quarn.ironbulwark2.1", 0);
        Shell.purchaseResult("com.quarn.ironbulwark2.2", 7);
        Shell.purchaseResult(null, 0);
        Check.lines(Arrays.asList("purchase 0 com.quarn.ironbulwark2.1 0",
                "purchase 1 com.quarn.ironbulwark2.1 0", "purchase 0 com.quarn.ironbulwark2.2 7",
                "purchase 1 com.quarn.ironbulwark2.2 7"), JvmProbe.reports(),
                "every listener, lower address first");

        JvmProbe.purchase("com.quarn.ironbulwark2.5");
        Check.equal(Arrays.asList("@purchase@|com.quarn.ironbulwark2.5"), shown, "request");
    }

    private static void touches() {
        Shell.touchBegin(5, 400, 300);  // before the first surface: dropped
        JvmProbe.makeSurface(768, 480);  // factors 0.8 and 0.75
        Shell.touchEnd(5, 400, 300);
        Check.lines(Arrays.asList(), JvmProbe.reports(), "nothing was tracked before the surface");

        Shell.touchBegin(5, 400, 300);
        Shell.touchBegin(6, 10, 10);
        Shell.touchMove(new int[] {5}, new float[] {480}, new float[] {360});
        Shell.touchMove(new int[] {5, 6}, new float[] {400}, new float[] {300, 1});
        Shell.touchMove(null, new float[] {1}, new float[] {1});
        Shell.touchMove(new int[] {5}, new float[] {1}, null);
        Shell.touchCancel(new int[] {6}, new float[] {1}, new float[] {1});
        Shell.touchCancel(new int[] {6, 5}, new float[] {1, 80}, new float[] {1, 75});
        Shell.touchBegin(6, 8, 15);
        Shell.touchEnd(6, 16, 30);
        Check.lines(Arrays.asList("began 5:500,400", "moved 5:600,480",
                "moved 5:500,400",  // the shortest array decides: one pointer
                "moved", "moved",  // a null array is an empty report
                "cancelled", "cancelled 5:100,100", "began 6:10,20", "ended 6:20,40"),
                JvmProbe.reports(), "touch events");
    }

    /**
     * The real start-up on the sample pack, as the activity and its GL surface drive it: the
     * hand-overs, the first surface, frames, a trip to the background and a new GL context.
     */
    private static void lifecycle() throws IOException {
        Path root = Files.createTempDirectory("ib-jvm-lifecycle");
        try {
            String storage = root.resolve("sdcard").toString();
            String writable = root.resolve("files") + "/";
            Files.createDirectories(root.resolve("files"));
            Files.createDirectories(root.resolve("sdcard"));
            JvmProbe.setWritablePath(writable);

            Shell.pause();
            Shell.resume();
            Shell.render();
            Check.lines(Arrays.asList("scenes 0", "paused false", "background false",
                    "glRestore false"), JvmProbe.gameState(), "nothing runs before the surface");

            String pkg = "com.quarn.ironbulwark2";
            Shell.setEnviroment(storage, pkg, "jvm-user");
            Shell.setPaths(System.getProperty("ib.sample"));
            Check.isTrue(JvmProbe.makeGlContext(960, 640), "a GL context (is there a display?)");
            Shell.init(960, 640);
            String query = "app=" + pkg + "&scale=2&os=android&type=strategy";
            String base = System.getProperty("ib.download");
            Check.equal(Arrays.asList(
                    "@download@|" + base + "/a_more.php?" + query + "&version=0," + storage + "/"
                            + pkg + "//More/more.zip",
                    "@download@|" + base + "/ap_pelmet.php?" + query + "," + writable + "ap.zip",
                    "@analytics_page@|company", "@cmd@|hide_ad"), shown, "start-up commands");
            Check.isTrue(new File(storage + "/" + pkg + "/More").isDirectory(), "folders made");

            Shell.render();
            Check.equal(0xFFFFFF, JvmProbe.pixel(480, 320), "the splash starts white");
            Check.isTrue(Shell.keyDown(4), "the back key is taken");
            Check.equal(4, shown.size(), "the splash ignores the back key");

            Shell.pause();
            Check.lines(Arrays.asList("scenes 1", "paused true", "background true",
                    "glRestore false"), JvmProbe.gameState(), "in the background");
            Check.isTrue(new File(storage + "/" + pkg + "/save.dat").isFile(), "save file");
            Check.isTrue(new File(writable + "save.dat").isFile(), "its backup");
            Shell.resume();
            Shell.init(800, 480);
            Check.lines(Arrays.asList("scenes 1", "paused false", "background false",
                    "glRestore true"), JvmProbe.gameState(), "back, with a new GL context");
            Shell.render();
            Check.equal(0xFFFFFF, JvmProbe.pixel(959, 639), "the first surface's size stays");
            Check.equal(4, shown.size(), "a new context sends nothing");
        } finally {
            try (Stream<Path> paths = Files.walk(root)) {
                paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
    }
}
